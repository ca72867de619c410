// The printable of timetable grids: every grid of its source is one element
// printed into one block (up to NbGrillesMaxParPage blocks a page): its
// title, its frame with the labels and the ruling, every course in its
// cell (the content formatter), an optional footer and, when asked, the
// grid's footnotes under it. It also prints the footnotes that wait for the
// end of a page or of the report, and renders footnotes as HTML for the
// mailing and the web publication. The product printables derive from it.
//
// A grid whose footnotes go under it is drawn in passes, each reserving
// one more footnote line: a pass erases the previous one on paper with a
// white fill, and on the recorded page it replaces the previous pass's
// operations, so no hidden text remains in a PDF.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/framework/ImpressionMecanisme.h"
#include "print/grids/FormatteurContenu.h"
#include "print/grids/RenvoisCours.h"
#include "print/modele/ColonnesImprimableGrille.h"
#include "print/options/ContenuGrille.h"

// The day band of a transposed grid whose positions carry days.
struct TRectJour {
  TRect Rect;
  Integer Jour = 0;
};
using TTabRectJour = std::vector<TRectJour>;

// The grid blocks of the current page.
struct TypeInfosContenuBlocRenvois {
  TSize Taille;
  struct Bloc {
    Byte Drapeaux = 0;
    Cardinal Grille = 0;
  };
  std::vector<Bloc> Blocs;
};

// The footnotes of grids for the web publication: per grid, its escaped
// title and its footnotes as inline HTML.
struct TypePublicationRenvois {
  struct Entree {
    std::string Titre;
    std::vector<std::string> Renvois;
  };
  std::vector<Entree> Entrees;
  void Vider() { Entrees.clear(); }
  Integer Ajouter(const std::string& titre, const std::vector<std::string>& renvois);
  Integer Nombre() const { return Integer(Entrees.size()); }
  const std::string& Titre(Integer i) const { return Entrees.at(std::size_t(i)).Titre; }
  std::vector<std::string> Renvois(Integer i) const { return Entrees.at(std::size_t(i)).Renvois; }
};

// The font families the HTML footnotes may name; any other stored name
// gives the default.
bool EstFamillePoliceConnue(const std::string& nom);

// A segment of a row of hour labels along the position columns (hours in
// columns), measured at the labels' common height: the width of its
// rectangle less the text margins, its labels' widths (-1 for a label it
// does not have) and its start label's height.
struct TMesureSegmentHoraire {
  Integer Largeur = 0;
  Integer LargeurDebut = -1;
  Integer LargeurFin = -1;
  Integer HauteurDebut = 0;
};

// The levels the start labels of such a row are stacked on, 1 to
// `maximum`: a run of start labels wider than their segments climbs one
// level per label; a segment whose two labels together reach its width,
// and whose start label is too tall to share the part of its height
// (`hauteur`, less the text margins) left from the running level, needs
// the level after it.
Integer NiveauxLibellesHoraires(const std::vector<TMesureSegmentHoraire>& segments, Integer hauteur, Integer maximum);

// The height of a label row holding `niveaux` levels of `hauteurX` with
// `espacement` between levels within the row less its text margins
// (`marges`): the row grows from `ligne` by a tenth of itself (at least 1)
// until the levels fit, or until a step has taken it past a third of the
// block's height.
Integer HauteurLigneNiveaux(Integer ligne, Integer niveaux, Integer hauteurX, Integer espacement, Integer marges,
                            Integer hauteurBloc);

class TImprimableGrille : public TImprimable {
 public:
  // Takes the source; the options are a TOptionsImprimableGrille.
  TImprimableGrille(TRapport* rapport, std::unique_ptr<TSourcesGrilles> source,
                    std::unique_ptr<TOptionsImprimableGrille> options = nullptr);
  ~TImprimableGrille() override;

  TOptionsImprimableGrille& OptionsGrille() const { return static_cast<TOptionsImprimableGrille&>(*Options()); }
  TSourcesGrilles& Source() const { return *source_; }
  TColonnesImprimableGrille& Colonnes() { return colonnes_; }
  TRenvoisCoursImp& Renvois() { return renvois_; }
  Integer GrillesParPage() const { return grillesParPage_; }

  bool ImprimerBloc(TBlocImpression& bloc, bool premierSurPage) override;
  void ImprimerRenvois(TBlocImpression& bloc, bool tous) override;
  void DimensionnerBloc(bool premierSurPage, bool modeRenvois, Byte& drapeaux, TSize& taille) override;
  void Initialiser() override;
  void Liberer() override;
  void Suivant() override;
  bool EstTermine() override;
  bool AvecRenvois() override;
  void ImprimerEnTetePage(TBlocImpression& bloc, TPoint& origineZone, TSize& tailleZone) override;
  void LireProprietes(const TProprietes& p) override;

  // The grid's title at the top of its block.
  virtual void ImprimerTitreGrille(TBlocImpression& bloc) = 0;
  // The lines of the page header; none here.
  virtual void LignesEnTete(std::vector<std::string>& lignes) { lignes.clear(); }
  virtual void ImprimerCadreGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  virtual void ImprimerCadreGrilleTransposee(TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  // The mentions over the columns (public holidays).
  virtual void ImprimerTranches(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords);
  // The availability shading, before (first pass) and after the ruling.
  virtual void ImprimerDisponibilites(bool horairesEnLignes, bool premierePasse, TBlocImpression& bloc,
                                      TMatriceDisponibilites* matrice) {}
  // Footer lines under a grid: true when there is a footer text.
  virtual bool NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, Integer& colonnes);
  virtual void ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille& cours);
  // The course's own marks in its cell corners, with their sizes; none here.
  virtual void DessinerMarquesCours(TCoursDansGrille& cours, TCanvas* c, const TRect& cellule,
                                    TFormatteurContenu::TypeTaillesCoins& coins) {}

  // Registers the pieces as a footnote of the current grid.
  Cardinal AjouterRenvoiCours(const TypeInfosCours& infos);
  void ImprimerCours(TCoursDansGrille& cours, TCanvas* c, const TRect& cellule);
  // HTML of the footnotes of those grids (consumed).
  void TableauRenvoisHTML(const std::vector<Cardinal>& grilles, bool avecTitres, std::string& texte);
  void RenvoisPublication(const std::vector<Cardinal>& grilles, TypePublicationRenvois& publication);

  // A small label in a corner of a cell (0 top-left, 1 top-right, 2
  // bottom-left, 3 bottom-right; 1 and 2 exchanged with hours in columns);
  // its size is recorded in the corner sizes. Shape 0 is a framed box;
  // shape 1 a flag (a right triangle behind the text, its right angle at the
  // box's bottom-right, below and after the labels of corners 1 and 2),
  // drawn as a box when the triangle would leave the cell.
  enum : Integer { EtiquetteBoite = 0, EtiquetteFanion = 1 };
  void DessinerEtiquetteCoin(TCanvas* c, const TRect& cellule, const std::string& texte, Integer coin,
                             TColor fond, TColor couleurTexte, Byte style, Integer divisions,
                             TFormatteurContenu::TypeTaillesCoins& coins, Integer forme = EtiquetteBoite);

  // Counters for the tests: passes drawn in this run.
  Integer PassesDessinees = 0;

 protected:
  // The grid font at its wished size (device pixels) and least size.
  Integer HauteurGrille() const;
  Integer HauteurGrilleMin() const;
  void PoliceGrille(TCanvas* c, Byte style) const;
  // The frame's shared parts.
  void Regler(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool horairesEnLignes, Integer lignes,
              Integer colonnes);
  void MessageAucunCours(TBlocImpression& bloc, const TRect& r, bool vertical);
  // The day bands of a grid whose rows carry days (hours in rows).
  void ImprimerBandesJours(TBlocImpression& bloc, TCoordsUtilesGrille& coords);

 private:
  Integer OptimiserGrillesParPage();
  bool RenvoisSousGrille(TBlocImpression& bloc, Integer n);
  Integer HauteurLignesCommentaire(Integer n) const;

  // The steps of the two frames (CadreGrille.cpp), over the frame being
  // drawn and, hours in columns, the hour labels measured first.
  struct TCadre;
  struct THorairesTransposes;
  using TCoches = std::function<void(const TRect& r, bool haut, bool bas)>;
  void ImprimerFondGrille(TCadre& k, bool horairesEnLignes, Integer lignes, Integer colonnes);
  void ImprimerLignesDemiPension(TCadre& k, bool horairesEnLignes);
  void MessagesAucunCours(TCadre& k, bool horairesEnLignes);
  void ImprimerLibellesColonnes(TCadre& k, const TRect& ligne, bool enHaut);
  void ImprimerHorairesCote(TCadre& k, Integer cote);
  void ImprimerSegmentsHorairesCote(TCadre& k, Integer cote, const TCoches& coches);
  TRect CelluleHoraires(const TBlocImpression& bloc, const TRect& ligne, Integer i, Integer nb) const;
  void MesurerHorairesTransposes(TCadre& k, THorairesTransposes& h);
  void DelimiterJours(TCadre& k);
  void ImprimerHorairesTransposes(TCadre& k, const THorairesTransposes& h, const TRect& ligne, bool enHaut);
  void ImprimerSegmentsTransposes(TCadre& k, const THorairesTransposes& h, const TRect& ligne, bool enHaut);
  void ImprimerExtremesTransposes(TCadre& k, const TRect& ligne, bool enHaut);
  void ImprimerRegleTransposee(TCadre& k, const TRect& ligne, bool enHaut);
  void ImprimerLibellesTranches(TCadre& k);

  TTabRectJour rectJours_;
  TColonnesImprimableGrille colonnes_;
  std::unique_ptr<TSourcesGrilles> source_;
  Integer grillesParPage_ = 1;
  TRenvoisCoursImp renvois_;
  TypeInfosContenuBlocRenvois blocs_;
  Integer blocCourant_ = 0;
  bool avertissementRenvois_ = false;
  TCacheMesuresTexte cache_;
  TCoursDansGrille* coursCourants_ = nullptr;
};
