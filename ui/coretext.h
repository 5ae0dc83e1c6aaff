// The core keeps its texts as UTF-8 in std::string; the widgets show
// QStrings. Every text crosses between the two here.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

inline QString fromCore(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline std::string toCore(const QString& text) { return text.toStdString(); }

}  // namespace ui
