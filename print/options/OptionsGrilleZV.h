// The product's grid print options, the warnings of the grid print screens,
// the months of the base's year and the base name of the report header.
//
// Stored keys of TOptionsImprimableGrilleZV, after those of
// TOptionsImprimableGrille and in this order: the course rendering's keys
// (TRenduCoursZV), FiltreCours (a two-byte data block), CouleurCours
// (integer), AvecLibelleSemaineEnNumero, NbLignesParGrille (integer),
// OptimiserNbLignesParPage. The week domain is not stored.
#pragma once

#include <array>
#include <string>

#include "platform/Types.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsGrille.h"
#include "print/options/OptionsImpressionCommun.h"

// Which linked resources a grid shows (FiltreCours).
enum : Word {
  FiltreRessource = 0x01,
  FiltrePartiesTD = 0x02,
  FiltrePartiesOption = 0x04,
  FiltreClassesDuTD = 0x08,
  FiltreRessourcesDuTD = 0x10,
  FiltreClassesDeLOption = 0x20,
  FiltreRessourcesDeLOption = 0x40,
  FiltreMembresGroupe = 0x80,
  FiltreRegrouperParCle = 0x100,
};

class TOptionsImprimableGrilleZV : public TOptionsImprimableGrille {
 public:
  // Presets the grid rendering from the base's hour settings: slots 0 to
  // the last of the day, the seven days, the midday break's slots, the
  // slots per hour, no second pair of lines.
  TOptionsImprimableGrilleZV();
  Word FiltreCours = FiltreRessource;
  Byte CouleurCours = 1;
  bool AvecLibelleSemaineEnNumero = false;
  Integer NbLignesParGrille = 10;
  bool OptimiserNbLignesParPage = false;
  TRenduCoursZV& RenduCoursZV() { return static_cast<TRenduCoursZV&>(RenduCours()); }
  const TRenduCoursZV& RenduCoursZV() const { return static_cast<const TRenduCoursZV&>(RenduCours()); }
  void DefinirDomaineSemaines(const std::array<Byte, 7>& domaine) { domaine_ = domaine; }
  void LireDomaineSemaines(std::array<Byte, 7>& domaine) const { domaine = domaine_; }
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;

 private:
  std::array<Byte, 7> domaine_{};
};

class TMessageGrille {
 public:
  // The warning that saved print settings were reset (nothing when neither
  // flag is set); both flags are cleared. Answers the text shown.
  static std::string AvertirReinitialisationParametres(TOptionsImpressionCommun& options);
  // The options put aside for a run (bits 0..7), one line each; nothing
  // when empty. Answers the text shown.
  static std::string AfficherOptionsIncompatibles(Byte raisons);
};

// Month m (1..13) of the year that starts on `premiereDate`: month 1 from
// that date to the end of its month, months 2 to 12 whole, month 13 from the
// 1st to the day before the anniversary (last day 0 when the year starts on
// a 1st). Outside 1..13 the answer is false.
bool BornesMoisImpression(Integer m, TDateTime premiereDate, Word& annee, Word& mois, Word& premierJour,
                          Word& dernierJour);
// The same from the base's first date.
bool BornesMoisImpression(Integer m, Word& annee, Word& mois, Word& premierJour, Word& dernierJour);

// The base's name in report headers: the file name without its folder, cut
// at its first full stop.
std::string NomBaseImpression(const std::string& fichier);
