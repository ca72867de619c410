// The report engine fitted to the program: a report preset with the
// establishment, the base and the product title; the four output targets of
// the grid print screens saved together; printer and PDF targets that take
// their alert settings and folder from the shared print options of the
// program's print definitions (print/modele/DefinitionsProgramme.h).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"

// The product title of report headers.
extern const char* const TitreApplicationImpression;

class TRapportZV : public TRapport {
 public:
  // NomEtablissement: the user's establishment name for printing; NomBase:
  // the open base's file name up to its first full stop; the product title.
  TRapportZV();
};

// Target slots of a grid print screen.
enum : Integer {
  CibleImprimante = 1,
  CibleMailImprimante = 2,  // printing and e-mailing timetables
  CiblePDF = 3,
  CiblePublication = 4,
};

// Four target slots (1..4), each empty or owning its target. Stored form:
// each present target's options under its key (OptionsCibleImprimante,
// OptionsCibleMailImprimante, OptionsCiblePDF, OptionsCiblePublication).
class TListeCibleRapportZV {
 public:
  TListeCibleRapportZV() = default;
  TListeCibleRapportZV(const TListeCibleRapportZV&) = delete;
  TListeCibleRapportZV& operator=(const TListeCibleRapportZV&) = delete;
  // nullptr outside 1..4 or for an empty slot.
  TCibleRapport* Cible(Integer indice) const;
  // Frees the target that was there; outside 1..4 the target is freed.
  void DefinirCible(std::unique_ptr<TCibleRapport> cible, Integer indice);
  // The key of a slot; empty outside 1..4.
  static std::string CleCible(Integer indice);
  void LireProprietes(const TProprietes& p);
  void EcrireProprietes(TProprietes& p) const;

 private:
  std::array<std::unique_ptr<TCibleRapport>, 4> cibles_;
};

// A printer target whose page-count alert comes from the shared options.
class TCibleRapportImprimanteZV : public TCibleRapportImprimante {
 public:
  explicit TCibleRapportImprimanteZV(TRapport* rapport);
};

// A PDF target whose folder comes from the shared options and goes back
// there when the target is freed (the last folder chosen is remembered).
class TCibleRapportPDFZV : public TCibleRapportPDF {
 public:
  explicit TCibleRapportPDFZV(TRapport* rapport);
  ~TCibleRapportPDFZV() override;
};
