/*
 * Turns a text, a rectangle and DrawText-style flags into placed lines and runs, without drawing
 * anything. LayoutText strips the "&" marks, cuts the text into spans and then places each one,
 * while Layouter does the measuring, wrapping and shortening. Spans and the accelerator index are
 * offsets into the processed text, so a step that removes characters has to adjust the index too.
 * Lines are shortened before they are measured and aligned, because the position depends on the
 * final width.
 */
#include "platform/qt/TextLayout.h"

#include <algorithm>

#include "platform/qt/WinApi.h"

namespace {

// Half open: End is the offset after the last character, so Start equal to End is an empty line.
struct LineSpan {
  std::size_t Start, End;  // offsets in the processed text
};

// Keeps a reference to the measurer, which must outlive this object. A tabWidth_ of 0 means that
// tabs are not expanded.
class Layouter {
 public:
  Layouter(const ITextMeasurer& m, Cardinal flags) : m_(m), flags_(flags) {
    // At least 1, since Measure divides by it. An average width of 7 gives stops 56 apart.
    tabWidth_ = (flags & DT_EXPANDTABS) ? std::max(1, 8 * m.AverageCharWidth()) : 0;
  }

  // Width of s with tabs expanded from the line's start; fills runs when given.
  Integer Measure(std::string_view s, std::vector<TTextRun>* runs = nullptr) const {
    if (!tabWidth_) {
      Integer w = m_.TextWidth(s);
      if (runs && !s.empty()) runs->push_back({std::string(s), 0});
      return w;
    }
    Integer x = 0;
    std::size_t from = 0;
    while (true) {
      std::size_t tab = s.find('\t', from);
      std::string_view piece = s.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
      if (runs && !piece.empty()) runs->push_back({std::string(piece), x});
      x += m_.TextWidth(piece);
      if (tab == std::string_view::npos) break;
      // Moves to the next stop, even from a position already on one: with stops 56 apart, 20 goes
      // to 56 and 56 to 112.
      x = (x / tabWidth_ + 1) * tabWidth_;
      from = tab + 1;
    }
    return x;
  }

  // Cuts one paragraph [from, to) of s into lines no wider than maxWidth.
  void Wrap(const std::string& s, std::size_t from, std::size_t to, Integer maxWidth, std::vector<LineSpan>& out) const {
    std::size_t pos = from;
    do {
      // End of the last word that fits, npos until one does. For "aa bb cc" with room for five
      // equally wide characters it goes to 2, then 5; 8 is too wide, so the line is 0 to 5 and the
      // next starts at 6.
      std::size_t best = std::string::npos;
      std::size_t i = pos;
      while (i < to && s[i] == ' ') ++i;  // leading blanks belong to the first word
      while (true) {
        std::size_t j = s.find(' ', i);
        if (j == std::string::npos || j > to) j = to;
        if (Measure(std::string_view(s).substr(pos, j - pos)) <= maxWidth) {
          best = j;
          if (j == to) break;
          i = j;
          while (i < to && s[i] == ' ') ++i;
          if (i == to) {
            best = to;
            break;
          }
        } else {
          if (best == std::string::npos) {
            if (flags_ & DT_EDITCONTROL) {
              // Edit-control wrapping cuts a word too long for the line.
              std::size_t k = pos + 1;
              while (k < j && Measure(std::string_view(s).substr(pos, k + 1 - pos)) <= maxWidth) ++k;
              // Holds at least one character, even if that is wider than the line, so the loop
              // always moves on.
              best = k;
            } else {
              best = j;  // the word stays whole and overflows
            }
          }
          break;
        }
      }
      std::size_t end = best;
      while (end > pos && s[end - 1] == ' ' && end != to) --end;
      out.push_back({pos, end});
      // Blanks at the cut are skipped and belong to neither line.
      pos = best;
      while (pos < to && s[pos] == ' ') ++pos;
    } while (pos < to);
  }

  // Shortens a line to fit maxWidth with "..." as the ellipsis flags ask.
  std::string Ellipsize(const std::string& line, Integer maxWidth) const {
    if (Measure(line) <= maxWidth) return line;
    const std::string dots = "...";
    if (flags_ & DT_PATH_ELLIPSIS) {
      std::size_t slash = line.find_last_of("\\/");
      if (slash != std::string::npos) {
        std::string tail = line.substr(slash);
        std::string head = line.substr(0, slash);
        while (!head.empty() && Measure(head + dots + tail) > maxWidth) head.pop_back();
        // If not even the dots and the last path part fit, the cuts below get their turn. When it
        // works, "C:\docs\long.txt" may become "C:\d...\long.txt".
        if (!head.empty() || Measure(dots + tail) <= maxWidth) return head + dots + tail;
      }
    }
    std::string head = line;
    if (flags_ & DT_WORD_ELLIPSIS) {
      while (!head.empty() && Measure(head + dots) > maxWidth) {
        // Drops one word per round. If not even the first word fits, the cut by characters starts
        // again from the full line.
        std::size_t sp = head.find_last_of(' ');
        head.resize(sp == std::string::npos ? 0 : sp);
      }
      if (!head.empty()) return head + dots;
      head = line;
    }
    while (!head.empty() && Measure(head + dots) > maxWidth) head.pop_back();
    // Not one character before the dots: the text stays whole (clipped by
    // the rectangle), its start says more than a lone "...".
    return head.empty() ? line : head + dots;
  }

 private:
  const ITextMeasurer& m_;
  Cardinal flags_;
  Integer tabWidth_ = 0;
};

}  // namespace

// Removes the marks and reports where the first one pointed, as an offset in the result: "A&&B
// &Go" gives "A&B Go" and 4. Without a mark the index is -1; the pointer may be null.
std::string StripPrefix(std::string_view text, Integer* acceleratorIndex) {
  std::string out;
  out.reserve(text.size());
  Integer acc = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        ++i;
      } else if (i + 1 < text.size()) {
        if (acc < 0) acc = Integer(out.size());
      }
      continue;  // a lone "&" at the end is dropped
    }
    out += text[i];
  }
  if (acceleratorIndex) *acceleratorIndex = acc;
  return out;
}

TTextLayout LayoutText(const ITextMeasurer& m, std::string_view text, const TRect& rect, Cardinal flags) {
  TTextLayout out;
  Layouter lay(m, flags);
  const Integer lh = m.LineHeight() + ((flags & DT_EXTERNALLEADING) ? m.ExternalLeading() : 0);
  out.LineHeight = lh;

  Integer acc = -1;
  std::string s = (flags & DT_NOPREFIX) ? std::string(text) : StripPrefix(text, &acc);
  // The marks are gone from the text either way; this only suppresses the underline.
  if (flags & DT_HIDEPREFIX) acc = -1;

  std::vector<LineSpan> spans;
  if (flags & DT_SINGLELINE) {
    // One line whatever the text holds; line-break characters are dropped.
    std::string one;
    Integer newAcc = -1;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '\r' || s[i] == '\n') continue;
      // Carries the index over to the shortened text: in "a\nb", 2 becomes 1.
      if (Integer(i) == acc) newAcc = Integer(one.size());
      one += s[i];
    }
    s.swap(one);
    acc = newAcc;
    if (!s.empty()) spans.push_back({0, s.size()});
  } else {
    std::size_t from = 0;
    // Stops at the end, so a final break adds no empty line, while a blank line in between still
    // takes its height.
    while (from < s.size()) {
      std::size_t br = s.find_first_of("\r\n", from);
      std::size_t to = br == std::string::npos ? s.size() : br;
      if ((flags & DT_WORDBREAK) && to > from)
        lay.Wrap(s, from, to, rect.Width(), spans);
      else
        spans.push_back({from, to});
      if (br == std::string::npos) break;
      from = br + ((s[br] == '\r' && br + 1 < s.size() && s[br + 1] == '\n') ? 2 : 1);
    }
  }

  const bool ellipsis = flags & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS);
  Integer y = rect.Top;
  if (flags & DT_SINGLELINE) {
    // A rectangle 30 high with a line of 16 puts the top at 15 - 8 = 7 below rect.Top. Several
    // lines always start at the top.
    if (flags & DT_VCENTER)
      y = rect.Top + rect.Height() / 2 - lh / 2;
    else if (flags & DT_BOTTOM)
      y = rect.Bottom - lh;
  }
  if (flags & DT_CALCRECT) y = rect.Top;

  Integer maxWidth = 0;
  for (const LineSpan& sp : spans) {
    std::string lineText = s.substr(sp.Start, sp.End - sp.Start);
    bool shortened = false;
    if (ellipsis) {
      std::string e = lay.Ellipsize(lineText, rect.Width());
      shortened = e != lineText;
      lineText.swap(e);
    }
    TTextLine line;
    line.Width = lay.Measure(lineText, &line.Runs);
    if (flags & DT_CENTER)
      line.X = (rect.Left + rect.Right - line.Width) / 2;
    else if (flags & DT_RIGHT)
      line.X = rect.Right - line.Width;
    else
      line.X = rect.Left;
    line.Y = y;
    // Measure counts from the line's start; this makes the runs' positions absolute.
    for (TTextRun& r : line.Runs) r.X += line.X;
    // A shortened line gets no underline, as the offset may no longer match its characters.
    if (acc >= 0 && !shortened && std::size_t(acc) >= sp.Start && std::size_t(acc) < sp.End) {
      std::size_t at = acc - sp.Start;
      line.UnderlineX = line.X + lay.Measure(std::string_view(lineText).substr(0, at));
      line.UnderlineWidth = m.TextWidth(std::string_view(lineText).substr(at, 1));
    }
    maxWidth = std::max(maxWidth, line.Width);
    out.Lines.push_back(std::move(line));
    y += lh;
  }

  if (spans.empty()) {
    // Nothing to draw: a single line still has its height.
    out.CalcRect = {rect.Left, rect.Top, rect.Left, rect.Top + ((flags & DT_SINGLELINE) ? lh : 0)};
    out.Result = (flags & DT_SINGLELINE) ? lh : 0;
    return out;
  }
  Integer height = Integer(spans.size()) * lh;
  out.CalcRect = {rect.Left, rect.Top, rect.Left + maxWidth, rect.Top + height};
  // The loop has already moved y past the line, so the result is the distance from the rectangle's
  // top to the line's bottom: 7 + 16 = 23 in the centred case above.
  if ((flags & DT_SINGLELINE) && (flags & (DT_VCENTER | DT_BOTTOM)) && !(flags & DT_CALCRECT))
    out.Result = y - rect.Top;
  else
    out.Result = height;
  return out;
}
