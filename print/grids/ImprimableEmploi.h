// The product's grid printable (TImprimableGrilleZV: a free page header,
// availability symbols in the cells, the calendar strips under a title,
// one font name for every font) and the timetable printable
// (TImprimableEmploi: the title in the longest length that fits, the
// strips under a title that left out its period, the calendar periods
// under a class's grid, the document of each page, the public-holiday
// watermark over the cells of a holiday; for the web publication, what each
// laid-out page publishes).
#pragma once

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "print/grids/ImprimableGrille.h"
#include "print/modele/RessourcesGrilles.h"
#include "print/publication/CiblePublication.h"

class TImprimableGrilleZV : public TImprimableGrille {
 public:
  using TImprimableGrille::TImprimableGrille;
  void DefinirTexteEnTete(const std::string& texte) { texteEnTete_ = texte; }
  const std::string& TexteEnTete() const { return texteEnTete_; }
  // One line, the header text, unless it is blank.
  void LignesEnTete(std::vector<std::string>& lignes) override;
  // "-" in the cells of an unavailability, "+" in those of a wish.
  void ImprimerDisponibilites(bool horairesEnLignes, bool premierePasse, TBlocImpression& bloc,
                              TMatriceDisponibilites* matrice) override;
  // The weeks of the print period on a strip of 52 cells.
  void ImprimerBandeSemaines(TBlocImpression& bloc);
  // The months of the base's year on a strip in proportion to their days.
  void ImprimerBandeMois(TBlocImpression& bloc);
  // The first and last days of the period's weeks, slanted, on a strip two
  // lines high.
  void ImprimerBandeJours(TBlocImpression& bloc);
  // The title, comment and header fonts take the printable font's name;
  // the grid font follows its size.
  void HarmoniserPolices();
  // The course's occurrence number in the bottom-right corner, when the
  // course rendering asks for it.
  void DessinerMarquesCours(TCoursDansGrille& cours, TCanvas* c, const TRect& cellule,
                            TFormatteurContenu::TypeTaillesCoins& coins) override;
  TOptionsImprimableGrilleZV& OptionsGrilleZV() const {
    return static_cast<TOptionsImprimableGrilleZV&>(OptionsGrille());
  }

 protected:
  void ImprimerSymbolesDisponibilite(TCanvas* c, const TRect& r, Integer genre, bool horairesEnLignes);
  // The grid's title line in the title font: the longest of the source's
  // title patterns that fits (TitreGrille with `force`). Then, when
  // `bandes`, the strips of what the title left out (`indicateurs`, the
  // source's IndicateursTitre, read after the title is made); then the
  // space under the title.
  void ImprimerTitre(TBlocImpression& bloc, bool force, const Byte& indicateurs, bool bandes);

 private:
  std::string texteEnTete_;
};

class TImprimableEmploi : public TImprimableGrilleZV, public IImprimablePublie {
 public:
  TImprimableEmploi(TRapport* rapport, std::unique_ptr<TRessourcesGrilles> source);
  TOptionsImprimableEmploi& OptionsEmploi() const { return static_cast<TOptionsImprimableEmploi&>(OptionsGrille()); }
  TRessourcesGrilles& SourceEmploi() const { return static_cast<TRessourcesGrilles&>(Source()); }

  void ImprimerTitreGrille(TBlocImpression& bloc) override;
  void DimensionsComplement(TBlocImpression& bloc, Integer& hauteur, Integer& nombreLignes) override;
  void ImprimerComplement(TBlocImpression& bloc) override;
  bool NomDocument(Integer numeroPage, std::string& nom) override;
  void ImprimerTranches(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords) override;

  // The web publication of the laid-out pages: the classes' and the rooms'
  // sites, every other kind's in the teachers' site.
  Byte GenrePublie() const override;
  // The page's first resource with its identifier, the page's week (or
  // month) and the run's, the printable font and the footnotes of the
  // page's grids (handed over: they are not drawn).
  TPagePubliee PagePubliee(Integer page) override;
  // The published weeks (those of the months for month tables) leave the
  // resource's modified weeks.
  void RessourcePubliee(const TPagePubliee& page) override;

 private:
  std::vector<std::string> LignesComplement(TBlocImpression& bloc);
  // The apprenticeship-body summary under a teacher's grid.
  Integer HauteurRecapitulatifKMWA() const;
  void ImprimerRecapitulatifKMWA(TBlocImpression& bloc);
  Integer HauteurLigneComplement() const;
};

// The report's printable 0 and its parts, for the print screens, the web
// publication and the mailing; EInvalidCast when printable 0 is missing or
// of another class.
TOptionsImprimable& OptionsPremierImprimable(const TRapport& rapport);
TImprimableGrilleZV& ImprimableGrilleZVDuRapport(const TRapport& rapport);
TImprimableEmploi& ImprimableEmploiDuRapport(const TRapport& rapport);
TOptionsImprimableEmploi& OptionsEmploiDuRapport(const TRapport& rapport);
TOptionsImprimableGrille& OptionsGrilleDuRapport(const TRapport& rapport);
TRenduGrille& RenduGrilleDuRapport(const TRapport& rapport);
TOptionsImprimableGrilleZV& OptionsGrilleZVDuRapport(const TRapport& rapport);
TRessourcesGrilles& RessourcesGrillesDuRapport(const TRapport& rapport);
// A part of a report as a T, for the accessors above and their likes;
// EInvalidCast when it is missing or of another class.
template <class T, class S>
T& ConvertirPartieRapport(S* objet) {
  T* t = dynamic_cast<T*>(objet);
  if (!t) throw EInvalidCast("Transtypage incorrect");
  return *t;
}
