// How long every form takes to open, from the click on its menu item, tool button or module
// button to the end of its first paint, and the start-up figures: the 33 start-up forms'
// creation time and the memory the program holds once it has started.
//
// The tour starts at the main window and presses, in every form it reaches, the items of the
// main menu, the tool-bar buttons, the buttons that lead on ("Calcular", "Avançar", "Próxima",
// "Imprimir", the charts: result pages and print dialogs, with example inputs) and, in the main window and the module menus, the
// method buttons; "Sair" is never pressed. Each form a press opens is timed, explored once per tour and
// closed (answering "Não" to any question). The tour runs several times; a form's figure is the
// median of its openings.
//
//     quintor_form_times [--tours N] [--startups N] [--notes] [--snapshot FOLDER]
//
// --snapshot writes, for the first showing of each form, what it shows (controls, tab order,
// picture) into FOLDER: two builds' folders compared show what a change of code changed on screen.
#include "app/ModuleMenu.h"
#include "app/Startup.h"
#include "bench/ResidentMemory.h"
#include "app/UEntrada.h"
#include "app/UnitPrincipal.h"
#include "comparison/ComparisonInputForm.h"
#include "platform/Form.h"
#include "platform/Host.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextStream>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The instructions this thread has run in user space, counted by the processor: a figure of the
// work done that does not depend on the machine's load (where the kernel allows counting).
class InstructionCounter {
public:
    InstructionCounter()
    {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(__NR_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    bool available() const { return fd_ >= 0; }
    long long read() const
    {
        long long count = 0;
        if (fd_ < 0 || ::read(fd_, &count, sizeof count) != sizeof count)
            return 0;
        return count;
    }

private:
    int fd_ = -1;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Processes events until something in window has been painted (at most two seconds). A window
// covered by opaque children gets no paint event of its own: any widget of it counts.
bool waitForFirstPaint(QWidget& window)
{
    struct PaintWatch : QObject {
        QWidget* window = nullptr;
        bool painted = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->window() == window)
                painted = true;
            return false;
        }
    } watch;
    watch.window = &window;
    qApp->installEventFilter(&watch);
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 2000)
        QApplication::processEvents();
    qApp->removeEventFilter(&watch);
    return watch.painted;
}

// Five samples of close prices and three factors, as a user types them.
void fillSampleTable(ComparisonInputForm& form)
{
    for (QComboBox* count : {form.Ed20, form.Ed21}) {
        const int i = count->findText(count == form.Ed20 ? QStringLiteral("5") : QStringLiteral("3"));
        count->setCurrentIndex(i);
        emit count->activated(i);
    }
    if (form.RBMA)
        form.RBMA->click();
    form.BtnAvancar->click();
    SampleTable& table = form.table();
    for (int i = 1; i <= table.samples(); ++i) {
        table.price(i)->setText(QString::number(1000 + 10 * i));
        table.area(i)->setText(QStringLiteral("1"));
        for (int j = 1; j <= table.factors(); ++j)
            table.factor(i, j)->setText(QStringLiteral("1,00"));
    }
}

// Inputs that let a form's "Calcular" or "Próxima" go on to its results: every empty list
// gets its first item (as a user's choice), every group of options with none chosen its second
// (but a comparison form's, which mark samples), every empty input 1 (a date 10/12/2021), and a
// comparison form a table of five samples and three factors.
void fillExample(platform::Form& form)
{
    const auto chooseEmptyLists = [&] {
        for (QComboBox* c : form.findChildren<QComboBox*>()) {
            if (!c->isVisible() || !c->isEnabled() || c->count() == 0 || !c->currentText().isEmpty())
                continue;
            c->setCurrentIndex(0);
            emit c->activated(0);
            emit c->textActivated(c->itemText(0));
        }
    };
    chooseEmptyLists();
    auto* comparison = qobject_cast<ComparisonInputForm*>(&form);
    if (comparison && comparison->BtnAvancar->isEnabled()) {
        fillSampleTable(*comparison);
        chooseEmptyLists(); // the factor names
    }
    std::map<QWidget*, std::vector<QRadioButton*>> radioGroups;
    for (QRadioButton* r : form.findChildren<QRadioButton*>())
        if (!comparison && r->isVisible() && r->isEnabled()) // its options mark samples for deletion
            radioGroups[r->parentWidget()].push_back(r);
    for (const auto& [parent, radios] : radioGroups)
        if (std::none_of(radios.begin(), radios.end(), [](QRadioButton* r) { return r->isChecked(); }))
            radios[std::min<size_t>(1, radios.size() - 1)]->click();
    for (QLineEdit* e : form.findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || !e->text().isEmpty()
            || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        e->setText(e->inputMask().isEmpty() ? QStringLiteral("1") : QStringLiteral("10122021"));
    }
}

// What a form shows, for comparing two builds: every control in creation order with its class,
// name, place, visibility, state, text, font, colours and hint, the tab order, and a picture.
void writeSnapshot(QWidget& window, const QString& folder)
{
    QFile file(folder + u'/' + window.objectName() + QStringLiteral(".txt"));
    if (file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Text))
        return; // the first showing of each form
    QTextStream out(&file);
    // The caption less the clock's weekday, date and time.
    static const QRegularExpression clock(QStringLiteral("\\S+,  \\d+ de \\S+ de \\d{4} - \\d\\d:\\d\\d:\\d\\d$"));
    out << QString(window.windowTitle()).remove(clock) << '\n'
        << window.geometry().x() << ',' << window.geometry().y() << ' ' << window.width() << 'x' << window.height()
        << '\n';
    const std::function<void(QWidget*, int)> write = [&](QWidget* w, int depth) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text() + u'|' + e->inputMask() + u'|' + QString::number(e->maxLength()) +
                   (e->isReadOnly() ? QStringLiteral("|ro") : QString());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = c->currentText() + u'|' + QString::number(c->count()) + (c->isEditable() ? QStringLiteral("|ed") : QString());
        const QPalette& p = w->palette();
        out << QString(depth * 2, u' ') << w->metaObject()->className() << ' ' << w->objectName() << ' '
            << w->geometry().x() << ',' << w->geometry().y() << ',' << w->width() << ',' << w->height()
            << (w->isVisibleTo(&window) ? "" : " hidden") << (w->isEnabled() ? "" : " disabled") << " focus"
            << int(w->focusPolicy()) << " [" << text << "] " << w->font().key() << ' '
            << p.color(QPalette::Window).name() << p.color(QPalette::WindowText).name() << p.color(QPalette::Base).name()
            << p.color(QPalette::Text).name() << p.color(QPalette::Button).name() << p.color(QPalette::ButtonText).name()
            << " tip[" << w->toolTip() << "]\n";
        for (QObject* child : w->children())
            if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
                write(static_cast<QWidget*>(child), depth + 1);
    };
    write(&window, 0);
    out << "tab order:";
    QWidget* w = &window;
    for (int i = 0; i < 2000; ++i) {
        w = w->nextInFocusChain();
        if (w == &window)
            break;
        if (w->focusPolicy() & Qt::TabFocus)
            out << ' ' << w->objectName();
    }
    out << '\n';
    window.grab().save(folder + u'/' + window.objectName() + QStringLiteral(".png"));
}

struct Opening {
    double ms;
    double megaInstructions;
    QString via;
};

// The host of the tour: shows each modal form, times it to its first paint, explores it and
// closes it; answers every question "Não", every file chooser with a cancel.
class TourHost : public platform::Host {
public:
    std::map<QString, std::vector<Opening>> openings; // by form name
    QStringList errors;
    QString snapshotFolder; // where each form's snapshot goes; empty: none

    // Runs press (a click on a control of the form named from) with the clock started.
    void press(const QString& from, const QString& control, const std::function<void()>& pressIt)
    {
        via_ = from + QStringLiteral(" > ") + control;
        clock_.start();
        instructionsAtPress_ = counter_.read();
        pressIt();
    }

    void beginTour() { explored_.clear(); }
    bool countsInstructions() const { return counter_.available(); }

    int showModal(QDialog& dialog) override
    {
        const QString name = dialog.objectName();
        const QString via = via_;
        dialog.setResult(0);
        dialog.show();
        if (waitForFirstPaint(dialog))
            openings[name].push_back({clock_.nsecsElapsed() / 1e6, (counter_.read() - instructionsAtPress_) / 1e6, via});
        else
            errors << name + QStringLiteral(": no paint");
        if (!snapshotFolder.isEmpty())
            writeSnapshot(dialog, snapshotFolder);
        if (auto* form = qobject_cast<platform::Form*>(&dialog); form && explored_.insert(name).second)
            explore(*form);
        if (dialog.isVisible())
            dialog.close();
        return dialog.result();
    }
    void message(const QString& text) override { errors << via_ + QStringLiteral(": ") + text; }
    bool askYesNo(const QString&) override { return false; }
    void error(const QString& text) override
    {
        const QWidget* focus = QApplication::focusWidget();
        errors << via_ + QStringLiteral(" (focus on ") + (focus ? focus->objectName() : QString()) + QStringLiteral("): ")
                      + text;
    }
    bool startProgram(const QString&, const QStringList&) override { return true; }
    bool openUrl(const QUrl&) override { return true; }
    QStringList printers() override { return {QStringLiteral("Impressora")}; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool print(const platform::PrintJob&) override { return true; }
    void preview(const platform::PrintJob&) override {}
    void quitApplication() override {}

private:
    static bool isExit(const QString& name, const QString& text)
    {
        return name.contains(QStringLiteral("Sair")) || text.contains(QStringLiteral("Sair"));
    }

    // The buttons that lead from a form to the next: its results, its next page, its charts, its
    // printing.
    static bool isForward(const QPushButton* button)
    {
        static const QStringList captions{QStringLiteral("Calcular"), QStringLiteral("Avançar"),
                                          QStringLiteral("Próxima"), QStringLiteral("Imprimir")};
        return captions.contains(button->text().trimmed()) || button->objectName().startsWith(QStringLiteral("BtnGrafico"));
    }

    // A comparison form's "Avançar" builds the sample table afresh: the example has pressed it.
    static bool isTableBuilder(platform::Form& form, QPushButton* button)
    {
        auto* comparison = qobject_cast<ComparisonInputForm*>(&form);
        return comparison && button == comparison->BtnAvancar;
    }

    static void menuActions(const QList<QAction*>& actions, std::vector<QPointer<QAction>>& out)
    {
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                menuActions(a->menu()->actions(), out);
            else if (!isExit(a->objectName(), a->text()))
                out.push_back(a);
        }
    }

    // Presses what opens forms in form: first its buttons that lead on (before anything could
    // clear the inputs it starts with), then its main menu, its tool bars and, in a menu form,
    // its method buttons.
    void explore(platform::Form& form)
    {
        const QString name = form.objectName();
        const bool menuForm = qobject_cast<ModuleMenuFrame*>(&form) || qobject_cast<TFormPrincipal*>(&form);
        std::vector<QPointer<QAbstractButton>> forward, buttons;
        for (QPushButton* b : form.findChildren<QPushButton*>()) {
            if (menuForm && !isExit(b->objectName(), b->text()))
                buttons.push_back(b);
            else if (!menuForm && isForward(b) && !isTableBuilder(form, b))
                forward.push_back(b);
        }
        std::vector<QPointer<QAction>> actions;
        if (form.hasMainMenu())
            menuActions(form.mainMenu()->actions(), actions);
        for (QToolButton* b : form.findChildren<QToolButton*>())
            if (qobject_cast<QToolBar*>(b->parentWidget()) && !isExit(b->objectName(), b->toolTip()))
                buttons.push_back(b);

        QPointer<platform::Form> alive = &form;
        const auto open = [&] { return alive && form.isVisible(); };
        if (!forward.empty())
            fillExample(form);
        for (const QPointer<QAbstractButton>& b : forward)
            if (open() && b && b->isEnabled())
                press(name, b->objectName(), [&] { b->click(); });
        for (const QPointer<QAction>& a : actions)
            if (open() && a && a->isEnabled())
                press(name, a->objectName(), [&] { a->trigger(); });
        for (const QPointer<QAbstractButton>& b : buttons)
            if (open() && b && b->isEnabled())
                press(name, b->objectName(), [&] { b->click(); });
    }

    QElapsedTimer clock_;
    InstructionCounter counter_;
    long long instructionsAtPress_ = 0;
    QString via_;
    std::set<QString> explored_;
};

int argument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name)
            return std::stoi(argv[i + 1]);
    return fallback;
}

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int tours = argument(argc, argv, "--tours", 5);
    const int startups = argument(argc, argv, "--startups", 15);
    const bool notes = std::find_if(argv, argv + argc, [](const char* a) { return std::string(a) == "--notes"; })
                       != argv + argc;
    std::printf("Load average at start: %s\n", loadAverage().c_str());

    QApplication app(argc, argv);
    SetUpApplication();

    // Start-up as the program does it: create the start-up forms, show the entry screen.
    QElapsedTimer clock;
    clock.start();
    CreateStartupForms();
    const double firstCreation = clock.nsecsElapsed() / 1e6;
    FormEntrada->show();
    waitForFirstPaint(*FormEntrada);
    const double startupRss = residentMegabytes();
    FormEntrada->hide();

    std::vector<double> creations, creationInstructions;
    const InstructionCounter counter;
    for (int i = 0; i < startups; ++i) {
        DestroyStartupForms();
        QApplication::processEvents();
        clock.start();
        const long long before = counter.read();
        CreateStartupForms();
        creations.push_back(clock.nsecsElapsed() / 1e6);
        creationInstructions.push_back((counter.read() - before) / 1e6);
    }

    TourHost host;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--snapshot")
            host.snapshotFolder = QString::fromLocal8Bit(argv[i + 1]);
    platform::setHost(&host);
    for (int t = 0; t < tours; ++t) {
        host.beginTour();
        host.press(QStringLiteral("FormEntrada"), QStringLiteral("Button1"), [] { FormPrincipal->showModal(); });
    }
    platform::setHost(nullptr);

    struct Row {
        QString form;
        double median;
        double first;
        double megaInstructions;
        size_t count;
        QString via;
    };
    std::vector<Row> rows;
    for (const auto& [form, list] : host.openings) {
        std::vector<double> ms, instructions;
        for (const Opening& o : list) {
            ms.push_back(o.ms);
            instructions.push_back(o.megaInstructions);
        }
        rows.push_back({form, median(ms), list.front().ms, median(instructions), list.size(), list.front().via});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.median > b.median; });

    std::printf("\nOpen time of every form, click to first paint (ms; median of its openings over %d tours)\n",
                tours);
    // Instructions only where the processor's counters can be read (not in most virtual machines).
    const bool instructions = host.countsInstructions();
    if (instructions)
        std::printf("(Minstr: millions of instructions run, median; independent of the machine's load)\n");
    std::printf("%-28s %8s %8s %8s %6s  %s\n", "form", "median", "first", instructions ? "Minstr" : "", "opens",
                "opened by");
    for (const Row& r : rows)
        std::printf("%-28s %8.1f %8.1f %8s %6zu  %s\n", qPrintable(r.form), r.median, r.first,
                    instructions ? qPrintable(QString::number(r.megaInstructions, 'f', 1)) : "", r.count,
                    qPrintable(r.via));
    const size_t over = std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.median > 16.0; });
    std::printf("\n%zu forms; %zu over 16 ms\n", rows.size(), over);
    std::printf("\nTen slowest forms (ms):\n");
    for (size_t i = 0; i < rows.size() && i < 10; ++i)
        std::printf("  %-28s %6.1f ms%s\n", qPrintable(rows[i].form), rows[i].median,
                    instructions ? qPrintable(QStringLiteral(" %1 Minstr").arg(rows[i].megaInstructions, 0, 'f', 1)) : "");

    std::printf("\nStart-up: 33 start-up forms created in %.1f ms (first, in a fresh process), "
                "%.1f ms (median of %d more)%s\n",
                firstCreation, median(creations), startups,
                counter.available() ? qPrintable(QStringLiteral("; %1 Minstr").arg(median(creationInstructions), 0, 'f', 1)) : "");
    std::printf("Start-up: resident memory after start-up %.1f MB\n", startupRss);
    // The tour's example inputs do not satisfy every form: those presses end with a message.
    std::printf("%lld presses ended with a message (--notes lists them)\n", static_cast<long long>(host.errors.size()));
    if (notes)
        for (const QString& e : host.errors)
            std::printf("note: %s\n", qPrintable(e));
    std::printf("Load average at end: %s\n", loadAverage().c_str());

    DestroyStartupForms();
    return 0;
}
