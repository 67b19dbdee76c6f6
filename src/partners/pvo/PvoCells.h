#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The cells of the PVO feed. Every cell is its text followed by one TAB; nothing is quoted, so
// no writer lets a TAB, CR or LF of a value through. Texts are Windows-1252; numbers and dates
// are read with the process-wide formats (decimal separator, short date "dd/mm/yyyy").

// The value with every TAB, CR and LF as one blank.
void AppendTextCell(std::string& line, std::string_view value);

// The amount in cents, rounded half away from zero ("2.5" -> "250"); unreadable text is 0.
void AppendCentsCell(std::string& line, std::string_view amount);

// The VAT share, in cents, of an amount that includes VAT: one sixth (20 %) when the date lies
// after 2013, 0.196 / 1.196 before; an empty or unreadable date is today.
void AppendVatCell(std::string& line, std::string_view amount, std::string_view date);

// "" for an empty value, else the date as "yyyymmdd"; unreadable text is 30/12/1899.
void AppendDateCell(std::string& line, std::string_view date);

// "oui" when the value is "true" in any letter case, else "non".
void AppendYesNoCell(std::string& line, std::string_view value);

}  // namespace quorrin
