// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvorn R&D

#include "dialer/other_names.h"

#include <algorithm>

namespace dialer {

// Searches the messages in order and returns the first whose text before its first "|" equals
// `listText`. A message without "|" is compared whole, so "Netherlands|Holland" is found by
// "Netherlands" alone.
std::string_view otherNamesMessage(std::string_view listText) {
    const std::span<const std::string_view> messages = otherNamesMessages();
    const auto found = std::find_if(messages.begin(), messages.end(), [&](auto message) {
        return message.substr(0, message.find('|')) == listText;
    });
    return found == messages.end() ? std::string_view() : *found;
}

QStringList splitNames(const QString &names) {
    QStringList split = names.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (QString &name : split)
        name = name.trimmed();
    // SkipEmptyParts only drops pieces that are empty before trimming. A piece of blanks becomes
    // empty once trimmed, so " a | |b" still needs this step to give just "a" and "b".
    split.removeAll(QString());
    return split;
}

} // namespace dialer
