/*
 * Copies the library's current drawing settings into a struct and puts them back.
 */
#include "gcards/all_settings.h"

namespace vp {

void SaveSettings(AllSettings& s) {
  s.Co = GetColor();
  s.Fi = GetFillSettings();
  if (s.Fi.Pattern == UserFill) s.Fp = GetFillPattern();
  s.Ts = GetTextSettings();
  s.Li = GetLineSettings();
}

void RestoreSettings(const AllSettings& s) {
  SetTextJustify(s.Ts.Horiz, s.Ts.Vert);
  SetTextStyle(s.Ts.Font, s.Ts.Direction, s.Ts.CharSize);
  SetFillStyle(s.Fi.Pattern, s.Fi.Color);
  // Fp was filled only for UserFill, so it is used under the same condition as in SaveSettings.
  if (s.Fi.Pattern == UserFill) SetFillPattern(s.Fp, s.Fi.Color);
  SetColor(s.Co);
  SetLineStyle(s.Li.LineStyle, s.Li.Pattern, s.Li.Thickness);
}

}  // namespace vp
