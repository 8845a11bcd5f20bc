// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: Polish, its own, or Ukrainian or English through the
// toolkit's translators. Nothing is stored: each start chooses again, and the child may
// choose another while the game runs.
#pragma once

#include <QStringList>
#include <QTranslator>

#include <array>
#include <memory>
#include <optional>

namespace rytm {

enum class Language { Polish, Ukrainian, English };
constexpr int Language_Count = 3;

// The code on the command line and in the translation files, by language.
QString Language_Code(Language language);
std::optional<Language> Language_From_Code(const QString &code);

// "--lang=pl|uk|en" among the arguments wins; otherwise the first of the system's
// languages (as the toolkit reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that the
// game speaks; otherwise Polish.
Language Choose_Language(const QStringList &arguments, const QStringList &system_languages);

// The language of the Language_Scope in force; Polish when there is none.
Language Current_Language();

// The process's language: the translators of one language (the game's and the toolkit's
// own dialog texts), installed while this lives; the innermost scope owns them. Polish
// installs only the plural forms of its counts ("1 miejsce, 2 miejsca, 5 miejsc"): every
// other text in the code is Polish already.
class Language_Scope {
public:
    explicit Language_Scope(Language language);
    ~Language_Scope();
    Language_Scope(const Language_Scope &) = delete;
    Language_Scope &operator=(const Language_Scope &) = delete;

    // Whether the game's own translation was found and installed.
    bool Game_Texts_Loaded() const { return Loaded; }

    // Puts another language in force in the innermost scope: its translators replace
    // the ones installed. False when no scope is in force.
    static bool Switch(Language language);

private:
    void Install(Language language);
    void Remove();

    std::array<std::unique_ptr<QTranslator>, 2> Translators;
    bool Loaded = false;
    Language Previous;
    Language_Scope *Outer;
};

} // namespace rytm
