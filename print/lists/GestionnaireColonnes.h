// The column manager of a list print: keeps the column catalogue
// (viewmodel/lists/SupColon.h) and the column chooser of the print-settings
// panel (a TQSSkinTransfert: available columns on the left, printed ones on
// the right, both holding catalogue record numbers) in step for one kind of
// list of the catalogue (1 subjects, 5 teachers, 7 groups, 9 classes,
// 11 rooms, 13 students, 15 courses...). The catalogue's option bits say
// offered (1), printed (2) and movable (8); its display positions give the
// order of the printed columns. The choices live in the catalogue, so they
// hold for every later print of that kind of list.
//
// A screen makes its subclass when it is shown, places the chooser in the
// panel's "Contenu" tab and links the manager; the panel relays the
// chooser's events to it:
//   auto* choix = PlacerChoixColonnes(QRVCLImprimante1);
//   gestionnaire_ = std::make_unique<TGestionnaireColonnesMatiereListe>(choix, QSSkinListeParametrable);
//   gestionnaire_->RemplirColonnes();
//   QRVCLImprimante1.DefinirGestionnaireColonnes(gestionnaire_.get());
//   ...
//   QRVCLImprimante1.DefinirGestionnaireColonnes(nullptr);   // before freeing it
//
// Screens that let the user reorder and resize the printed columns give the
// manager their arrangement panel (TQSSkinListeParametrable): its list then
// shows the printed columns at their printed widths in the catalogue's
// order, its moves and widths go back to the catalogue, and its sort cursor
// is the list's print sort (TrisListes, viewmodel/lists/SupTriListes.h), moved
// to the list's name column when its column leaves the printed side.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"

class TQSSkinImprimante;
class TQSSkinTransfert;

// Catalogue list numbers of the printed lists.
enum : Byte {
  ListeImpressionMatieres = 1,
  ListeImpressionEnseignants = 5,
  ListeImpressionEtudiants = 13,
  ListeImpressionCours = 15
};

// Creates the column chooser in the "Contenu" tab's column group of the
// panel, its events relayed through the panel (RelayerListeChange...).
TQSSkinTransfert* PlacerChoixColonnes(TQSSkinImprimante& panneau);

// A chooser cell of a visibility column shows the "Oeil" picture in a
// square 5 pixels from its left instead of a title; false for other
// columns (or without the picture), drawing nothing.
bool DessinerPictoChoixColonne(TCanvas* canvas, const TRect& r, const std::string& cle);

class TGestionnaireColonnes : public IGestionnaireColonnes {
 public:
  // Each subclass initialises the catalogue entries of its kind
  // (InitialiserCatalogue) once made, when its tests are in place.
  TGestionnaireColonnes(TQSSkinTransfert* transfert, Byte genreListe,
                        TQSSkinListeParametrable* arrangement = nullptr);
  ~TGestionnaireColonnes() override = default;
  TQSSkinTransfert* Transfert() const { return transfert_; }
  TQSSkinListeParametrable* Arrangement() const { return arrangement_; }
  Byte GenreListe() const { return genreListe_; }
  Integer LargeurColonneCode = 45;

  // The current catalogue entry may be offered; default: its bit 1.
  virtual bool ColonneDisponible();
  // The current entry must always be printed; default: false.
  virtual bool ColonneObligatoire() { return false; }
  // Adjusts the current entry before the two tests; default: nothing.
  virtual void PreparerColonne() {}
  // The chooser's choice applied to the catalogue; an empty printed side is
  // refused with "SupImpContenuSelectionColonneObligatoire".
  virtual void AppliquerChoixColonnes();

  void InitialiserCatalogue();
  // The heading routine of a column of the arrangement list, by the
  // column's key (an empty routine: the list's own heading).
  using TEnteteColonne = std::function<TDessinColonne(const std::string& cle)>;
  // Fills the chooser and the arrangement list from the catalogue; the
  // routine gives the arrangement list's headings.
  void RemplirColonnes(const TEnteteColonne& entete = {});
  void RemplirTransfert();
  // The catalogue record numbers of the printed columns, in order.
  std::vector<Cardinal> ColonnesImprimees();
  // A mandatory column never leaves the printed side; false for an entry
  // that cannot be read.
  bool AutoriserPassageEntree(Cardinal numero);
  bool AutoriserBoutonBas();
  bool AutoriserBoutonHaut();
  // After the chooser moved printed column M down past O (a = O, b = M), or
  // up past O (a = M, b = O): the display positions follow.
  void DeplacerVersLeBas(Cardinal a, Cardinal b);
  void DeplacerVersLeHaut(Cardinal a, Cardinal b);

  // Print sort 1 or 2 of the list (the second only for students and
  // courses): a column number of its key table (0: none).
  Byte TriImpression(TypeTris cle = 1) const;
  void DefinirTriImpression(Byte colonne, TypeTris cle = 1);
  // The changed sort cursors' columns become the print sorts.
  void MemoriserTris(TypeTrisChanges tris);
  void AfficherTris();
  // A column leaves the printed side: a print sort on it goes to the
  // list's replacement column (its name column; for courses the teacher,
  // or the subject when the other sort is the teacher; for students the
  // last name, or the class when the other sort would make it repeat).
  void RemplacerTriSupprime(const std::string& cle);

  // IGestionnaireColonnes
  // The arrangement list's order and widths into the catalogue.
  void MemoriserColonnes() override;
  void ColonneDeplacee() override {
    MemoriserColonnes();
    RemplirTransfert();
  }
  void TrisChanges(TypeTrisChanges tris) override { MemoriserTris(tris); }
  void DescendreColonnes(Cardinal inf, Cardinal sup) override { DeplacerVersLeBas(inf, sup); }
  void MonterColonnes(Cardinal inf, Cardinal sup) override { DeplacerVersLeHaut(inf, sup); }
  bool AutoriserDescendre() override { return AutoriserBoutonBas(); }
  bool AutoriserMonter() override { return AutoriserBoutonHaut(); }
  void ListeChangee() override { AppliquerChoixColonnes(); }
  bool AutoriserPassage(Cardinal element) override { return AutoriserPassageEntree(element); }

 protected:
  // Calls `f` with each catalogue entry of the kind current, in display
  // order; the catalogue's current record is kept.
  void PourChaqueEntree(const std::function<void(Cardinal numero)>& f);
  // The option bits and position of an entry (false when it cannot be read).
  bool LireEntree(Cardinal numero);

 private:
  Cardinal SelectionDestination() const;
  void OrdonnerListe();
  // The chooser's two lists: short and long titles (mandatory ones in red
  // on the printed side) under the headings "Disponibles" / "Imprimées".
  void PreparerListesTransfert();
  TQSSkinTransfert* transfert_;
  Byte genreListe_;
  TQSSkinListeParametrable* arrangement_;
};

// The subjects list: "ColMatiereBidon" never, "ColMatiereCoeff" only with
// the apprentice-centre management; "ColMatiereLibelle" always printed.
class TGestionnaireColonnesMatiereListe : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesMatiereListe(TQSSkinTransfert* transfert,
                                            TQSSkinListeParametrable* arrangement = nullptr)
      : TGestionnaireColonnes(transfert, ListeImpressionMatieres, arrangement) {
    InitialiserCatalogue();
  }
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

// The teachers list: "ColProfNom" always printed; the hours columns only
// with the right to consult the teachers, the four period counters besides
// only under the apprentice-centre management; the statute and presence
// columns never.
class TGestionnaireColonnesEnseignantListe : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesEnseignantListe(TQSSkinTransfert* transfert,
                                               TQSSkinListeParametrable* arrangement = nullptr)
      : TGestionnaireColonnes(transfert, ListeImpressionEnseignants, arrangement) {
    InitialiserCatalogue();
  }
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};
