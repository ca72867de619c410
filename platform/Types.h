// Basic value types of the run-time library the program is written against.
// Widths are fixed: every stored layout depends on them.
#pragma once

#include <cstdint>
#include <string>

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Byte = std::uint8_t;
using Word = std::uint16_t;
using SmallInt = std::int16_t;
using ShortInt = std::int8_t;
using LongWord = std::uint32_t;
using Boolean = bool;
using Single = float;
using Real = double;
using Extended = double;  // 80-bit on the original platform; stored via software conversion

// Days since 1899-12-30, the fraction being the time of day.
using TDateTime = double;

// 8-bit text. ANSI texts are Windows-1252; UTF-8 texts travel in the same type.
using AnsiString = std::string;
using UTF8String = std::string;
// UTF-16 text (the platform's WideString).
using WideString = std::u16string;
using WideChar = char16_t;

// Colours as 0x00BBGGRR.
using TColor = std::int32_t;

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
