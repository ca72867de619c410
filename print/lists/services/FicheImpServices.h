// The form of the services print screens (subjects, teachers, diplomas,
// rooms): the services rows of the services display printed as they stand,
// three fixed lines (the period line and two heading rows), no choice of
// resources. Each screen says which list it prints, its columns, its
// widths and headings; the form reads the rows once, pages them over the
// value columns' groups and draws them (ImpressionServices.h).
//
//   class TFicheimpServiceMatiere : public TFicheImpServices { ... };
#pragma once

#include <string>
#include <vector>

#include "print/lists/FicheImpressionListe.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/lists/services/ImpressionServices.h"

// The column manager of a services print (catalogue lists 17, 19, 21, 23),
// on the column chooser only: the label columns and the placed duration
// always printed, the holidays' duration too while the user counts
// holidays apart; the dummy entry and the diplomas' part column never
// offered. The placed duration is titled "on working days" while holidays
// are counted apart, else "placed".
class TGestionnaireColonnesServices : public TGestionnaireColonnes {
 public:
  TGestionnaireColonnesServices(TQSSkinTransfert* transfert, Byte liste) : TGestionnaireColonnes(transfert, liste) {
    InitialiserCatalogue();
  }
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
  void PreparerColonne() override;
};

class TFicheImpServices : public TFicheImpressionListe {
  Q_CLASS(TFicheImpServices, TFicheImpressionListe)
 public:
  // Refused ("SupImpressionAucuneDonneeAImprimer") when the services list
  // computed is another one or has no row; otherwise the print catalogue
  // of the list (`catalogue`, its display's list just before it) is
  // brought in step: the holidays' entry offered and printed exactly while
  // holidays are counted apart, every standard entry offered, the label
  // and placed entries printed, one entry per family of the kind whose
  // sub-families give value columns (made, offered and not printed, when
  // missing), the other families' entries no longer offered.
  TFicheImpServices(TComponent* owner, Byte liste, Byte catalogue);

  const TColonnesServices& Colonnes() const { return colonnes_; }
  const TTableLignes<TLigneServiceImprimee>& Lignes() const { return lignes_; }
  // The band's widths (millimetres) for the printable width `largeurMm`:
  // labels, fixed values, one value column.
  struct TLargeurs {
    std::vector<Extended> Libelles, Fixes;
    Extended Valeur = 0;
  };
  TLargeurs Largeurs(Extended largeurMm) const;

 protected:
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override { selection = extraction = tout = 0; }
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  void Regler() override;
  Cardinal Remplir() override;
  void Liberer() override;
  // Not a row fitting a page is refused before the rows are paged.
  bool VerifierLignes() const override { return true; }
  void DefinirColonnes(TQRVCLBande& bande) override;
  void Lire(Cardinal ligne) override { lignes_.Aller(ligne); }

  // The screen's columns (value columns not yet cut into groups): by
  // default its label columns, the placed duration and, while holidays are
  // counted apart, the holidays' duration, then the value columns printed
  // in the catalogue's order among `valeurs` and the families' entries (one
  // column per sub-family).
  virtual void ConstruireColonnes(TColonnesServices& colonnes);
  virtual std::vector<std::string> ClesLibelles() const = 0;
  virtual std::vector<std::string> ClesValeurs() const = 0;
  // The family kind whose sub-families give value columns; -1 none.
  virtual Integer GenreFamillesValeurs() const { return -1; }
  // Value columns per page (0: all on every page).
  virtual Integer TailleGroupe() const { return 0; }
  // The totals row closes each group's last page.
  virtual bool AvecTotaux() const { return false; }
  // Filler rows complete each group's last page.
  virtual bool Completer() const { return true; }
  // Width weights in tenths of a millimetre: a label column, and the value
  // columns' share when there are several groups (0: 120 a column).
  virtual Integer PoidsLibelle() const = 0;
  virtual Integer PoidsGroupes() const { return 0; }
  // Added to the weights' sum.
  virtual Integer PoidsSupplementaire() const { return 0; }
  virtual TTitreColonneServices Titre(const std::string& cle, TCanvas* c, const TRect& cellule) = 0;
  virtual std::string CleRouge() const { return {}; }

  // What the headings share: the catalogue's long title of a key of
  // catalogue list `liste`, or its short one when the long one is wider
  // than the cell less twice the width of "i" (empty: no such entry);
  // without a canvas, the long one.
  static std::string TitreCatalogue(Byte liste, const std::string& cle, TCanvas* c, const TRect& cellule);
  // Whether a column of catalogue list `liste` is printed: offered and
  // printed, or without an entry.
  static bool ColonneImprimee(Byte liste, const std::string& cle);
  Byte Catalogue() const { return catalogue_; }
  // The keys' suffix of the list ("SM", "SP", "SC", "SS").
  const char* SuffixeListe() const;
  // The family heading: the name of the family shown for the list's
  // family kind, else the catalogue's title.
  static std::string TitreFamille(Byte genreFamille, Byte liste, const std::string& cle, TCanvas* c,
                                  const TRect& cellule);

 private:
  void SynchroniserCatalogue();
  Byte liste_;
  Byte catalogue_;
  TColonnesServices colonnes_;
  std::vector<TLigneServiceSource> sources_;
  TLigneServiceSource totaux_;
  TTableLignes<TLigneServiceImprimee> lignes_;
  TDessinServices dessin_{colonnes_, lignes_};
};
