/*
 * Collects pictures with their numbers and copies them into one sheet, row by row in the order
 * they were added. Compose picks the number of columns from the width of the first picture, paints
 * the background, then lays each picture down and stamps its number over the top left corner. The
 * digits are drawn from bit patterns, so no font is needed.
 */
#include "ContactSheet.h"

#include <array>
#include <cmath>
#include <string>

namespace Preview {
namespace {

using Engine::Color32;
using Engine::Texture;

constexpr int kGap = 2;
constexpr int kWidestSheet = 2000;
constexpr Color32 kPaper{29, 39, 71};

/// Three dots wide and five high; each octal digit is a row.
constexpr std::array kDigits{075557, 026227, 071747, 071717, 055711,
                             074717, 074757, 071111, 075757, 075717};
constexpr int kDigitWidth = 3;
constexpr int kDigitHeight = 5;
constexpr int kDot = 4;

void Fill(Texture& sheet, int x, int y, int width, int height, Color32 color) {
  sheet.Write(x, y, width, height, std::vector(static_cast<size_t>(width) * height, color));
}

void StampDigit(Texture& sheet, int x, int y, int digit) {
  constexpr int kDots = kDigitWidth * kDigitHeight;
  Fill(sheet, x, y, (kDigitWidth + 2) * kDot, (kDigitHeight + 2) * kDot, kPaper);
  for (int dot = 0; dot < kDots; ++dot) {
    // The highest of the 15 bits is the top left dot. For 7, 071111, the top row is 111 and the
    // four below are 001.
    if (!(kDigits[digit] >> (kDots - 1 - dot) & 1)) continue;
    Fill(sheet, x + (dot % kDigitWidth + 1) * kDot, y + (dot / kDigitWidth + 1) * kDot, kDot, kDot,
         Color32());
  }
}

void StampNumber(Texture& sheet, int x, int y, int number) {
  // Expects a number from 0 up, as a minus sign has no entry in kDigits.
  for (const char digit : std::to_string(number)) {
    StampDigit(sheet, x, y, digit - '0');
    // One dot less than the width of a digit's box, so neighbours share their margin.
    x += (kDigitWidth + 1) * kDot;
  }
}

}  // namespace

void ContactSheet::Add(Texture picture, int number) {
  _cells.push_back({std::move(picture), number});
}

Texture ContactSheet::Compose(int picturesPerSubject) const {
  // Throws when nothing has been added. A lone picture is returned as it is, without a number.
  const Texture& first = _cells.at(0).picture;
  const int count = static_cast<int>(_cells.size());
  if (count == 1) return first;

  const int pitchX = first.Width() + kGap;
  const int pitchY = first.Height() + kGap;
  int columns = std::clamp(kWidestSheet / pitchX, 1, count);
  // Pictures 400 wide have a pitch of 402, so four fit; with three to a subject that becomes three
  // columns. A subject wider than the sheet wraps instead.
  if (columns >= picturesPerSubject) columns -= columns % picturesPerSubject;
  // Rounds up: 7 pictures in 3 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;

  Texture sheet(columns * pitchX, rows * pitchY);
  Fill(sheet, 0, 0, sheet.Width(), sheet.Height(), kPaper);
  for (int i = 0; i < count; ++i) {
    const int x = i % columns * pitchX;
    const int y = i / columns * pitchY;
    sheet.Write(x, y, first.Width(), first.Height(), _cells[i].picture.Pixels());
    StampNumber(sheet, x, y, _cells[i].number);
  }
  return sheet;
}

}  // namespace Preview
