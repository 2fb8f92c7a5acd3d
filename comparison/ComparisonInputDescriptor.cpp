#include "comparison/ComparisonInputDescriptor.h"

namespace ComparisonInput {

IdentificationField field(const char* name, IdentificationField::Kind kind, const char* label, QRect rect,
                          int maxLength, const char* hint, HeaderSlot slot)
{
    IdentificationField f;
    f.name = QString::fromLatin1(name);
    f.kind = kind;
    f.label = QString::fromUtf8(label);
    f.rect = rect;
    f.maxLength = maxLength;
    f.hint = QString::fromUtf8(hint);
    f.slot = slot;
    return f;
}

QStringList Grades()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
}

QStringList ReportTypes()
{
    return {QStringLiteral("Laudo simplificado"), QStringLiteral("Laudo completo"),
            QStringLiteral("Laudo de uso restrito")};
}

QStringList StateNames()
{
    return {QStringLiteral("Acre"),           QStringLiteral("Alagoas"),
            QStringLiteral("Amapá"),          QStringLiteral("Amazonas"),
            QStringLiteral("Bahia"),          QStringLiteral("Ceará"),
            QStringLiteral("Distrito Federal"), QStringLiteral("Espirito Santo"),
            QStringLiteral("Goiás"),          QStringLiteral("Maranhão"),
            QStringLiteral("Minas Gerais"),   QStringLiteral("Mato Grosso"),
            QStringLiteral("Mato Grosso do Sul"), QStringLiteral("Pará"),
            QStringLiteral("Paraíba"),        QStringLiteral("Paraná"),
            QStringLiteral("Pernambuco"),     QStringLiteral("Piauí"),
            QStringLiteral("Rio de Janeiro"), QStringLiteral("Rio Grande do Norte"),
            QStringLiteral("Rio Grande do Sul"), QStringLiteral("Rondônia"),
            QStringLiteral("Roraima"),        QStringLiteral("Santa Catarina"),
            QStringLiteral("São Paulo"),      QStringLiteral("Sergipe"),
            QStringLiteral("Tocantins")};
}

} // namespace ComparisonInput
