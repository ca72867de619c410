// Times and durations as text: whole numbers of minutes, seconds or
// hundredths of an hour (100 = one hour) turned into texts such as "1h30",
// "12,50" or "1 234h05" and back, five-character hour entries checked and
// normalised, and conversions between minutes and hundredths.
//
// Every formatter works on the absolute value and puts "-" in front of the
// finished text when the value is negative.
#pragma once

#include <string>

#include "framework/ClasseNonInstanciable.h"
#include "platform/Types.h"

// Class operations only; never instantiated. The four settings are shared
// by the whole process (main thread only).
class TCustomTime : public TClasseNonInstanciable {
  Q_CLASS(TCustomTime, TClasseNonInstanciable)
 public:
  // Between hours and minutes. A caller may replace it for the time of one
  // formatting and restore it.
  static inline std::string SeparateurHeures = "h";
  // Between hours and hundredths: the program's decimal separator (the
  // French comma until Initialiser reads the settings in force).
  static inline std::string SeparateurDecimal = ",";
  // Appended to minutes and seconds by the duration labels of other units.
  static inline std::string SuffixeMinutes = "mn";
  static inline std::string SuffixeSecondes = "s";

  // Takes the decimal separator from the program's format settings again
  // (start-up calls it once the user's settings are in place).
  static void Initialiser();

  // "." when SeparateurHeures is "h", else "h".
  static std::string SeparateurAlternatif();

  // Writes N (not negative) through a mask read from its last character to
  // its first, digits taken from the least significant:
  //   "0" always a digit; "#" a digit while the number lasts, else a blank;
  //   "*" digits as long as the number lasts (also assumed once the mask is
  //   used up), reading then going on left of the mask's first "*";
  //   "[...]" a group dropped when the number is used up at its "]";
  //   any other character written as it is.
  // "00" with 5 gives "05", "#0" with 5 gives " 5", "0" with 123 "123".
  static std::string FormaterNombre(const std::string& masque, Int64 n);

  // Mode 0: hours, separator, minutes, separator, seconds; mode 1: hours,
  // separator, minutes; mode 2: hours, separator ("," when none is given)
  // and the hundredths of an hour of the rest, truncated, through the
  // minutes mask. Empty masks default to "0" (hours) and "00".
  static std::string SecondesEnTexte(Integer mode, const std::string& separateur,
                                     const std::string& masqueSecondes, const std::string& masqueMinutes,
                                     const std::string& masqueHeures, Int64 secondes);

  // A duration rounded to the minute (more than 30 seconds rounds up):
  // hours, separator (SeparateurHeures when empty) and two-digit minutes;
  // with `centiemes` hours, SeparateurDecimal and two-digit hundredths; with
  // `mn` the tail "mn00s"; with `milliers` the hours in blank-separated
  // groups of three. `prefixe` goes in front when the leading hour group is
  // below 10. 5400 s gives "1h30", "1h30mn00s" or "1,50".
  static std::string DureeEnTexte(const std::string& prefixe, bool centiemes, bool milliers,
                                  const std::string& separateur, bool mn, Int64 secondes);

  // Hours, a separator and two digits: the hundredths (`centiemes`) or the
  // minutes rounded to the nearest. The separator is SeparateurDecimal when
  // both flags are set, `separateur` (SeparateurHeures when empty) when only
  // `avecSeparateur` is, none otherwise. 150 gives "1,50" or "1h30".
  static std::string CentiemesEnTexte(Integer centiemes, bool enCentiemes, bool avecSeparateur,
                                      const std::string& separateur = std::string());
  // Hours, SeparateurDecimal and two-digit hundredths; `court` leaves out a
  // zero fraction and a trailing zero: 150 "1,5", 100 "1", 105 "1,05".
  static std::string CentiemesEnTexteCourt(Integer centiemes, bool court);
  // 90 gives "1h30", -5 "-0h05".
  static std::string MinutesEnTexte(Integer minutes);

  // "1h30" 90, "45" 45, "h30" 30; a "-" anywhere makes the value negative
  // and drops what is before it. The separator is SeparateurHeures, else
  // SeparateurAlternatif. A part that is not a number raises EConvertError.
  static Integer TexteEnMinutes(const std::string& texte);
  // The same with SeparateurDecimal, the fraction read as decimals of an
  // hour: "1,50" and "1,5" give 150, "1,05" 105, "150" 150.
  static Integer TexteEnCentiemes(const std::string& texte);

  // Rounded to the nearest, sign kept: 25 hundredths are 15 minutes, 20
  // minutes 33 hundredths, 1 minute 2 hundredths.
  static Integer CentiemesEnMinutes(Integer centiemes);
  static Integer MinutesEnCentiemes(Integer minutes);

  // Checks a five-character entry HHsMM against the separator (letters
  // compared without case) and normalises it: a lone first digit moves to
  // the units, blanks become "0", the first character stays a blank for
  // hours below 10. Hours above 23 and minutes above 59 are refused. The
  // entry is changed only when it is valid; an entry that is blank around
  // its separator is refused too (see EffacerSaisieHeureVide).
  static bool ValiderSaisieHeure(std::string& saisie, char separateur);
  // Empties an entry that is blank around its separator and answers true.
  static bool EffacerSaisieHeureVide(std::string& saisie);

  // The time of day H:Mn as a fraction of a day; an hour above 23 is the
  // end of the day, 1.0. Minutes above 59 raise EConvertError.
  static TDateTime EncoderHeure(Word heure, Word minute);
};
