// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "dialer/country_finder.h"

#include "dialer/search_key.h"

#include <algorithm>

namespace dialer {

namespace {

// The digits of `word` where it reads as a dialing code or a telephone number: "+" first or
// not, then digits with blanks, hyphens, dots, slashes or parentheses between, as numbers
// are written ("+44 (0)20 7946 0000"). Empty where it reads otherwise.
QString dialedDigits(const QString &word) {
    static const QString separators = QStringLiteral(" -./()");
    QString digits;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (c.isDigit())
            digits.append(QChar(u'0' + c.digitValue())); // other scripts' digits too
        else if (!(c == u'+' && i == 0) && !separators.contains(c))
            return {};
    }
    return digits;
}

// The offer for the entry at `at`: it tells what was found unless the entry's shown name
// holds what was typed.
Offer offerFor(qsizetype at, bool shown, const QString &found) {
    return Offer{at, shown ? QString() : found};
}

} // namespace

CountryFinder::CountryFinder(const std::vector<FindableEntry> &entries) {
    entries_.reserve(entries.size());
    for (const FindableEntry &entry : entries) {
        Entry keyed{searchKey(entry.shownName), {}, {}, {}};
        for (const QString &name : entry.otherNames)
            keyed.names.push_back({name, searchKey(name)});
        for (const QString &code : entry.codes)
            keyed.codes.push_back({code, searchKey(code)});
        for (const QString &code : entry.dialCodes)
            keyed.dialCodes.push_back({QLatin1Char('+') + code, dialedDigits(code)});
        entries_.push_back(std::move(keyed));
    }
}

// A number that no dialing code begins with is taken for a whole telephone number: it finds
// the entries of the longest code it begins with ("+1 876 555" is Jamaica's, not the United
// States').
qsizetype CountryFinder::numberCodeLength(const QString &digits) const {
    if (digits.isEmpty())
        return 0;
    qsizetype longest = 0;
    for (const Entry &entry : entries_) {
        for (const Keyed &code : entry.dialCodes) {
            if (code.key.startsWith(digits))
                return 0; // a code goes on from the digits: they are no whole number
            if (digits.startsWith(code.key))
                longest = std::max(longest, code.key.size());
        }
    }
    return longest;
}

std::optional<Offer> CountryFinder::wholeMatch(const Entry &entry, qsizetype at,
                                               const Typed &typed) {
    const bool shown = entry.shownKey.contains(typed.key);
    for (const Keyed &code : entry.codes)
        if (code.key == typed.word)
            return offerFor(at, shown, code.text);
    for (const Keyed &dialCode : entry.dialCodes)
        if (!typed.digits.isEmpty() &&
            (dialCode.key == typed.digits ||
             (dialCode.key.size() == typed.numberCode && typed.digits.startsWith(dialCode.key))))
            return offerFor(at, shown, dialCode.text);
    // A name typed whole ranks with the codes: "UK" offers the United Kingdom before
    // Ukraine, "Niger" offers Niger before Nigeria.
    if (entry.shownKey == typed.word)
        return Offer{at, {}};
    for (const Keyed &name : entry.names)
        if (name.key == typed.word)
            return offerFor(at, shown, name.text);
    return std::nullopt;
}

std::optional<Offer> CountryFinder::codeGoingOn(const Entry &entry, qsizetype at,
                                                const Typed &typed) {
    if (typed.digits.isEmpty())
        return std::nullopt;
    for (const Keyed &dialCode : entry.dialCodes)
        if (dialCode.key.startsWith(typed.digits))
            return offerFor(at, entry.shownKey.contains(typed.key), dialCode.text);
    return std::nullopt;
}

std::optional<Offer> CountryFinder::nameContaining(const Entry &entry, qsizetype at,
                                                   const Typed &typed) {
    if (entry.shownKey.contains(typed.key))
        return Offer{at, {}};
    for (const Keyed &name : entry.names)
        if (name.key.contains(typed.key))
            return Offer{at, name.text};
    return std::nullopt;
}

std::vector<Offer> CountryFinder::find(const QString &text) const {
    Typed typed{searchKey(text), {}, {}, 0};
    if (typed.key.isEmpty())
        return {};
    typed.word = typed.key.trimmed();
    typed.digits = dialedDigits(typed.word);
    typed.numberCode = numberCodeLength(typed.digits);

    std::vector<Offer> whole;
    std::vector<Offer> goingOn;
    std::vector<Offer> named;
    for (qsizetype at = 0; at < static_cast<qsizetype>(entries_.size()); ++at) {
        const Entry &entry = entries_[static_cast<std::size_t>(at)];
        if (const auto offer = wholeMatch(entry, at, typed))
            whole.push_back(*offer);
        else if (const auto offer = codeGoingOn(entry, at, typed))
            goingOn.push_back(*offer);
        else if (const auto offer = nameContaining(entry, at, typed))
            named.push_back(*offer);
    }
    whole.insert(whole.end(), goingOn.begin(), goingOn.end());
    whole.insert(whole.end(), named.begin(), named.end());
    return whole;
}

} // namespace dialer
