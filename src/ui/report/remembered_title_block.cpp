// The title block in QSettings, under "report/".
#include "ui/report/remembered_title_block.h"

#include <QSettings>

namespace vexa {

namespace {

struct Key
{
    const char* name;
    std::string TitleBlock::*field;
};

constexpr Key kKeys[] = {{"report/project", &TitleBlock::project},
                         {"report/site", &TitleBlock::site},
                         {"report/client", &TitleBlock::client},
                         {"report/engineer", &TitleBlock::engineer},
                         {"report/checker", &TitleBlock::checker}};

} // namespace

TitleBlock rememberedTitleBlock()
{
    const QSettings s(QStringLiteral("VEXA"), QStringLiteral("vexa"));
    TitleBlock block;
    for (const Key& key : kKeys)
        block.*(key.field) = s.value(QLatin1String(key.name)).toString().toLatin1().toStdString();
    return block;
}

void rememberTitleBlock(const TitleBlock& block)
{
    QSettings s(QStringLiteral("VEXA"), QStringLiteral("vexa"));
    for (const Key& key : kKeys)
        s.setValue(QLatin1String(key.name), QString::fromLatin1((block.*(key.field)).c_str()));
}

} // namespace vexa
