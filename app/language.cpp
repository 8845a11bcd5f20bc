// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace rytm {

namespace {

struct R_Language_Code {
    Language Which;
    const char *Code;
};
constexpr std::array<R_Language_Code, Language_Count> Language_Codes = {{
    {Language::Polish, "pl"},
    {Language::Ukrainian, "uk"},
    {Language::English, "en"},
}};

constexpr const char *Language_Option = "--lang=";
// The game's translations are built into the program under this folder.
constexpr const char *Game_Translations = ":/i18n";

Language In_Force = Language::Polish;
// The scope whose translators are installed now.
Language_Scope *Innermost_Scope = nullptr;

} // namespace

QString Language_Code(Language language)
{
    for (const R_Language_Code &row : Language_Codes)
        if (row.Which == language)
            return QString::fromLatin1(row.Code);
    return {};
}

std::optional<Language> Language_From_Code(const QString &code)
{
    for (const R_Language_Code &row : Language_Codes)
        if (code == QLatin1String(row.Code))
            return row.Which;
    return std::nullopt;
}

Language Choose_Language(const QStringList &arguments, const QStringList &system_languages)
{
    // The last option given counts, as with most programs; an unknown code is ignored.
    std::optional<Language> asked;
    for (const QString &argument : arguments)
        if (argument.startsWith(QLatin1String(Language_Option)))
            if (auto language = Language_From_Code(argument.mid(int(qstrlen(Language_Option)))))
                asked = language;
    if (asked)
        return *asked;
    // "uk-UA", "en_GB", "pl": the language is the part before the territory.
    for (const QString &name : system_languages) {
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (auto language = Language_From_Code(code))
            return *language;
    }
    return Language::Polish;
}

Language Current_Language()
{
    return In_Force;
}

Language_Scope::Language_Scope(Language language) : Previous(In_Force), Outer(Innermost_Scope)
{
    Innermost_Scope = this;
    Install(language);
}

Language_Scope::~Language_Scope()
{
    Remove();
    In_Force = Previous;
    Innermost_Scope = Outer;
}

bool Language_Scope::Switch(Language language)
{
    if (!Innermost_Scope)
        return false;
    Innermost_Scope->Remove();
    Innermost_Scope->Install(language);
    return true;
}

void Language_Scope::Install(Language language)
{
    In_Force = language;
    const QString code = Language_Code(language);
    auto game = std::make_unique<QTranslator>();
    Loaded = game->load(QStringLiteral("rytmownik_") + code, QString::fromLatin1(Game_Translations));
    if (Loaded && QCoreApplication::installTranslator(game.get()))
        Translators[0] = std::move(game);
    // Polish keeps the toolkit's own texts as they are, as it always has.
    if (language == Language::Polish)
        return;
    // The toolkit's own buttons ("OK") come from its translations, when they are installed.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(toolkit.get()))
        Translators[1] = std::move(toolkit);
}

void Language_Scope::Remove()
{
    for (auto &translator : Translators)
        if (translator) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
    Loaded = false;
}

} // namespace rytm
