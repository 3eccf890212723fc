// SPDX-License-Identifier: MIT
#include "cli/line_reader.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TLineReader::TLineReader(std::FILE* in, std::size_t maxLength)
    : m_in(in)
    , m_maxLength(maxLength)
{
    m_buffer.reserve(maxLength + 4);
}

bool TLineReader::Next()
{
    // Room for the longest line kept, a byte-order mark and a CR.
    const std::size_t capacity = m_maxLength + ByteOrderMark.size() + 1;
    m_buffer.clear();
    bool overflow = false;
    int c = 0;
    bool any = false;
    while ((c = getc_unlocked(m_in)) != EOF && c != '\n') {
        any = true;
        if (m_buffer.size() < capacity)
            m_buffer.push_back(static_cast<char>(c));
        else
            overflow = true;
    }
    if (!any && c != '\n')
        return false;

    ++m_number;
    m_line = m_buffer;
    if (m_number == 1 && m_line.starts_with(ByteOrderMark))
        m_line.remove_prefix(ByteOrderMark.size());
    if (m_line.ends_with('\r'))
        m_line.remove_suffix(1);
    m_tooLong = overflow || m_line.size() > m_maxLength;
    return true;
}
