// Gauge: a progress display that shows only the percentage done, as text.
#pragma once
#include <QProgressBar>

namespace platform {

class Gauge : public QProgressBar {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent);
    // The percentage shown: "37%".
    QString percentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

Gauge* gauge(QWidget* parent, const QString& name, QRect rect, const QFont& font, const QColor& textColor,
             const QColor& background);

} // namespace platform
