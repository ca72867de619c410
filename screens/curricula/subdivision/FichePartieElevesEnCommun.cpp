// The dialog of parts sharing students (see the header).
#include "screens/curricula/subdivision/FichePartieElevesEnCommun.h"

#include <algorithm>

#include "data/courses/SupPartition.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

// The lists start under their titles at 108 + 22 = 130 and end at 130 + 301 = 431, three pixels
// above the buttons at 470 - 36 = 434. A taller title pushes the lists down and needs their height
// reduced.
constexpr Integer HauteurTitre = 22;

// Returns a copy of the pair's row, because PairesDeParties points at a shared record that another
// reading can replace. Without a table, or when the reading fails, the copy is all zeros, so
// callers need no test of their own.
TFichePaireDeParties LirePaire(Cardinal paire) {
  TFichePaireDeParties p{};
  if (PairesDeParties && XiLire(PairesDeParties, paire)) p = *PairesDeParties;
  return p;
}

// Same principle as LirePaire, for the rows of the students; a failed reading gives a zeroed row.
TFicheEleveDePaire LireEleve(Cardinal enregistrement) {
  TFicheEleveDePaire e{};
  if (ElevesDesPaires && XiLire(ElevesDesPaires, enregistrement)) e = *ElevesDesPaires;
  return e;
}

// The name is read inside SurNumero, while the resource is the current record; a number that is
// not found gives an empty name.
std::string Nom(Cardinal r) {
  return UniteRessources.SurNumero(r, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); });
}

constexpr Integer LargeurClient = 810, HauteurClient = 470;

// The explanation's lines (the third and fifth going on after their
// pictures, placed once their starts are written); the pairs and the
// students of the chosen pair with their titles; the buttons.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, PremiereLigne)), .X = 10, .Y = 10, .L = 10,
     .H = 16, .Legende = Q_CLE_TRADUCTION("EcrPartieElevesEnCommunPremiereLigne")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, DeuxiemeLigne)), .X = 10, .Y = 28, .L = 10,
     .H = 16, .Legende = Q_CLE_TRADUCTION("EcrPartieElevesEnCommunDeuxiemeLigne")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, TroisiemeLigne)), .X = 10, .Y = 46,
     .L = 10, .H = 16, .Legende = Q_CLE_TRADUCTION("EcrPartieElevesEnCommunTroisiemeLigne")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, TroisiemeLigneSuite)), .Y = 46, .L = 10,
     .H = 16, .Legende = Q_CLE_TRADUCTION("EcrPartieElevesEnCommunTroisiemeLigneSuite")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, QuatriemeLigne)), .X = 10, .Y = 64,
     .L = 10, .H = 16},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, CinquiemeLigne)), .X = 10, .Y = 82,
     .L = 10, .H = 16, .Legende = Q_CLE_TRADUCTION("EcrPartieElevesEnCommunCinquiemeLigne")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, CinquiemeLignepoint)), .Y = 82, .L = 10,
     .H = 16, .Texte = "."},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, TitreListeDePartie)), .X = 10,
     .Y = 108, .L = 439, .H = HauteurTitre, .Legende = Q_CLE_TRADUCTION("EcrPartieElevesEnCommunListeDePartie")},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, ListeDeParties)), .X = 10,
     .Y = 108 + HauteurTitre, .L = 439, .H = 301},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, TitreEleveConcerne)), .X = 441 + 10,
     .Y = 108, .L = 359, .H = HauteurTitre},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, ListeEleves)), .X = 441 + 10,
     .Y = 108 + HauteurTitre, .L = 359, .H = 301},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, BoutonAnnuler)),
     .X = LargeurClient - 10 - 2 * 90 - 10, .Y = HauteurClient - 36, .L = 90, .H = 26,
     .Legende = Q_CLE_TRADUCTION("SupConstAnnuler"), .Option = 2},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFichePartieElevesEnCommun, BoutonValider)),
     .X = LargeurClient - 10 - 90, .Y = HauteurClient - 36, .L = 90, .H = 26,
     .Legende = Q_CLE_TRADUCTION("SupConstValider"), .Option = 2},
};

// Chooses the picture of the link column, null meaning that nothing is drawn. The unsettled state
// has a second picture for the chosen row, and a plain link between two whole classes shows none.
const char* ImageEtat(Byte etat, bool choisie, bool classes) {
  switch (etat) {
    case EtatPaireNonReglee: return choisie ? "LienEtudiantsSansLienBlanc" : "LienEtudiantsSansLien";
    case EtatPaireLieeAvecEleves: return "LienAvecEtudiants";
    case EtatPaireLiee: return classes ? nullptr : "LienEntrePartie";
    default: return nullptr;
  }
}

}  // namespace

// Builds the controls and the columns of both lists. The columns hold no data: their callbacks
// read paires_, eleves_ and paire_ at each drawing, so a change of these is seen once the lists
// are invalidated. Preparer supplies the data afterwards.
TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poScreenCenter);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  SetCaption(TraduireCle("EcrPartieElevesEnCommunTitre"));
  TControlesNommes controles(this);
  controles.Construire(kControles);
  // The third and fifth lines go on after their pictures (drawn on paint).
  const Integer largeurLien = Image("LienAvecEtudiants") ? Image("LienAvecEtudiants")->Width() : 16;
  // The text goes on 4 pixels plus the picture's width after the line's start. With the label at
  // 10, 200 wide, and a picture of 16, Paint draws it from 212 to 228 and the text resumes at 230,
  // leaving 2 pixels on each side.
  TroisiemeLigneSuite->SetLeft(TroisiemeLigne->Left() + TroisiemeLigne->Width() + 4 + largeurLien);
  // Written here and not in the table because of the two leading spaces added to the translation.
  QuatriemeLigne->SetCaption("  " + TraduireCle("EcrPartieElevesEnCommunQuatriemeLigne"));
  const Integer largeurSans = Image("LienEtudiantsSansLien") ? Image("LienEtudiantsSansLien")->Width() : 16;
  CinquiemeLignepoint->SetLeft(CinquiemeLigne->Left() + CinquiemeLigne->Width() + 4 + largeurSans);

  // Makes the title callback of a column. The key is kept as a pointer, so it has to outlive the
  // list, as a string literal does.
  auto titre = [](const char* cle) {
    return [cle](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
    };
  };
  auto paire = [this](Integer colonne) {
    return [this, colonne](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerPaire(l, colonne, row, rect);
    };
  };
  // A click in the middle column switches the link at once; continuer is set to false as no text
  // is to be entered.
  auto lien = [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    BasculerLien(l->LigneDonnee(row));
  };
  ListeDeParties->AjouterColonne("1", 178, titre(Q_CLE_TRADUCTION("EcrPartieElevesEnCommunPartie1")), nullptr,
                                 paire(1), nullptr);
  ListeDeParties->AjouterColonne("2", 60, titre(Q_CLE_TRADUCTION("EcrPartieElevesEnCommunLien")), nullptr,
                                 paire(2), lien);
  ListeDeParties->AjouterColonne("3", 178, titre(Q_CLE_TRADUCTION("EcrPartieElevesEnCommunPartie2")), nullptr,
                                 paire(3), nullptr);
  ListeDeParties->Liste()->SetEditable(true);
  // Headings and rows beyond the pairs refuse the selection, so a click there keeps the present
  // pair.
  ListeDeParties->SurRequeteSelection = [this](TObject*, TListCoord c) {
    const Integer i = ListeDeParties->Liste()->LigneDonnee(c.Y) - 1;
    return i >= 0 && std::size_t(i) < paires_.size() && !EstEnTetePaire(paires_[std::size_t(i)]);
  };
  // The selection only reports the row; ChoisirPaire decides on the pair and sets the selection
  // again itself.
  ListeDeParties->SurSelection = [this](TObject*) { ChoisirPaire(ListeDeParties->LigneSelectionnee(1)); };

  auto eleve = [this](Integer colonne) {
    return [this, colonne](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerEleve(l, colonne, row, rect);
    };
  };
  // The two membership columns share this callback, and premiere tells which part of the pair is
  // switched.
  auto appartenance = [this](bool premiere) {
    return [this, premiere](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      BasculerEleve(l->LigneDonnee(row), premiere);
    };
  };
  auto titrePartie = [this](bool premiere) {
    return [this, premiere](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      // The pair is read when the title is drawn, so both titles follow the choice as soon as
      // Rafraichir invalidates the list.
      const TFichePaireDeParties p = LirePaire(paire_);
      l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                           Nom(premiere ? p.Partie1 : p.Partie2), 2);
    };
  };
  ListeEleves->AjouterColonne("1", 140, titre(Q_CLE_TRADUCTION("SupConstEtudiants")), nullptr, eleve(1), nullptr);
  ListeEleves->AjouterColonne("2", 98, titrePartie(true), nullptr, eleve(2), appartenance(true));
  ListeEleves->AjouterColonne("3", 98, titrePartie(false), nullptr, eleve(3), appartenance(false));
  // No student row can be selected: this list is worked only through its two membership columns.
  ListeEleves->SurRequeteSelection = [](TObject*, TListCoord) { return false; };

  BoutonAnnuler->ModalResult = mrCancel;
  BoutonValider->ModalResult = mrOk;
  // Stays disabled until Rafraichir has asked whether the validation is possible.
  BoutonValider->SetEnabled(false);
  BoutonValider->OnClick = [this](TObject*) {
    // Without a call to Preparer there is no report to fill, and the click then only closes the
    // dialog.
    if (bilan_) ValiderElevesEnCommun(*bilan_);
  };
}

TFichePartieElevesEnCommun::~TFichePartieElevesEnCommun() = default;

// The report belongs to the caller and is kept as a plain pointer, written when the user
// validates, so it has to live as long as the dialog can be validated. The pairs are loaded once
// here and not reloaded by Rafraichir.
void TFichePartieElevesEnCommun::Preparer(TBilanElevesEnCommun* bilan) {
  bilan_ = bilan;
  paires_ = LignesPairesElevesEnCommun();
  ListeDeParties->ActualiserNombreLignes(Integer(paires_.size()), 0, 0);
  // Row 1 is expected to be a heading, so the first pair is on row 2. If that row is missing or is
  // a heading too, ChoisirPaire leaves no pair chosen.
  ChoisirPaire(2);
}

// The choice is reset first and set again only for a real pair, so a row out of range or a heading
// ends with paire_ at 0, no selected row and an empty students list.
void TFichePartieElevesEnCommun::ChoisirPaire(Integer ligne) {
  paire_ = 0;
  if (ligne >= 1 && std::size_t(ligne) <= paires_.size() && !EstEnTetePaire(paires_[std::size_t(ligne - 1)]))
    paire_ = paires_[std::size_t(ligne - 1)];
  ListeDeParties->ViderSelection();
  if (paire_ != 0) ListeDeParties->SelectionnerLigne(ligne);
  Rafraichir();
}

// The link switched is that of the row clicked, which need not be the chosen pair. Everything is
// refreshed because the state of a pair decides pictures, colours and whether validating is
// possible.
void TFichePartieElevesEnCommun::BasculerLien(Integer ligne) {
  if (ligne < 1 || std::size_t(ligne) > paires_.size()) return;
  BasculerLienPaire(paires_[std::size_t(ligne - 1)]);
  Rafraichir();
}

// The values in eleves_ are record numbers of the pairs' students, not the students' own numbers;
// BasculerAppartenanceEleve is given the record.
void TFichePartieElevesEnCommun::BasculerEleve(Integer ligne, bool premierePartie) {
  if (ligne < 1 || std::size_t(ligne) > eleves_.size()) return;
  BasculerAppartenanceEleve(eleves_[std::size_t(ligne - 1)], premierePartie);
  Rafraichir();
}

// Reloads what depends on the chosen pair and on the states, and has to follow any change of
// either. The students are read before the row count is set from them, and both lists are redrawn
// since a switch in one can show in the other.
void TFichePartieElevesEnCommun::Rafraichir() {
  eleves_ = paire_ ? ElevesDeLaPaire(paire_) : std::vector<Cardinal>{};
  TitreEleveConcerne->SetText(paire_ ? TitreElevesDeLaPaire(paire_) : std::string(" "));
  // Pairs of different classes come first, under their own heading.
  if (!paires_.empty() && LirePaire(paires_[0]).Classe == 0)
    TitreListeDePartie->SetText("  " + TraduireCle("EcrPartieElevesEnCommunListeDePartieOuDiplome"));
  ListeEleves->ActualiserNombreLignes(Integer(eleves_.size()), 0, 0);
  ListeDeParties->Invalidate();
  ListeEleves->Invalidate();
  // Asked again at every refresh, so the button follows each link or membership switched.
  BoutonValider->SetEnabled(ValidationElevesEnCommunPossible());
}

// A whole class is shown by its name alone. For a part TD1 of the partition labelled TD in class
// 3A the text is "<3A> TD TD1", so that parts of the same name in different classes can be told
// apart.
std::string TFichePartieElevesEnCommun::TextePartie(Cardinal partie) const {
  if (GenreDeRessource(partie) == GenreClasse) return Nom(partie);
  return "<" + Nom(RessourceDeRattachement(partie)) + "> " + LibellePartition(PartitionDeRessource(partie)) + " " +
         Nom(partie);
}

// The form paints itself first; the pictures drawn before it would be covered.
void TFichePartieElevesEnCommun::Paint() {
  TQSSkinFormArrondie::Paint();
  // Each picture 2 pixels after its line's text, centred on the line
  // (the half difference rounded toward zero).
  auto dessiner = [this](TLabel* ligne, const char* nom) {
    TGraphic* g = Image(nom);
    if (!g || !ligne) return;
    // With a line at 46, 16 high, a picture of 13 is drawn at 46 + 1 = 47 and one of 19 at 46 - 1
    // = 45.
    const Integer haut = ligne->Top() + (ligne->Height() - g->Height()) / 2;
    Canvas()->Draw(ligne->Left() + ligne->Width() + 2, haut, g);
  };
  dessiner(TroisiemeLigne, "LienAvecEtudiants");
  dessiner(CinquiemeLigne, "LienEtudiantsSansLien");
}

// Loads a picture the first time its name is asked for and keeps it in images_, which owns it:
// callers must not delete the pointer. A failed loading leaves the entry null, so callers test the
// result, and the next request tries again.
TGraphic* TFichePartieElevesEnCommun::Image(const std::string& nom) {
  std::unique_ptr<TGraphic>& g = images_[nom];
  if (!g) g.reset(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  return g.get();
}

// Draws one cell of a pair's row, which is either beyond the data, a heading or a pair. Each case
// sets its brush before the text is drawn.
void TFichePartieElevesEnCommun::DessinerPaire(TOWKCustomList* liste, Integer colonne, Integer row,
                                               const TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const Integer ligne = liste->LigneDonnee(row);
  // 0 marks a row without data, for which an empty cell is drawn and no record is read.
  const Cardinal n = ligne >= 1 && std::size_t(ligne) <= paires_.size() ? paires_[std::size_t(ligne - 1)] : 0;
  const Cardinal format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  if (n == 0) {
    DessinerTexteCellule(canvas, rect, 2, format, "", 2);
    return;
  }
  const TFichePaireDeParties p = LirePaire(n);
  if (EstEnTetePaire(n)) {
    canvas->Brush()->SetColor(CouleurFondNiveau(liste, 1, 2));
    std::string texte;
    // The heading's text goes into the first column only; the two others receive just its
    // background colour.
    if (colonne == 1)
      texte = p.Classe ? TraduireCle("EcrPartieElevesEnCommunClasse") + " <" + Nom(p.Classe) + ">"
                       : TraduireCle("EcrPartieElevesEnCommunLabelJauneAutresClasses");
    DessinerTexteCellule(canvas, rect, 2, format, texte, 2);
    return;
  }
  const bool choisie = n == paire_;
  // The chosen row keeps the brush the list has set for it, so its selection stays visible.
  if (!choisie) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  if (colonne == 2) {
    // The empty text paints the cell's background and so has to come before the picture, which
    // would otherwise be covered.
    DessinerTexteCellule(canvas, rect, 2, format, "", 2);
    // True only when both sides are whole classes; one class against a part still shows the plain
    // link's picture.
    const bool classes = GenreDeRessource(p.Partie1) == GenreClasse && GenreDeRessource(p.Partie2) == GenreClasse;
    if (const char* image = ImageEtat(p.Etat, choisie, classes)) DessinerImageCentree(Image(image), canvas, rect);
    return;
  }
  DessinerTexteCellule(canvas, rect, 2, format, TextePartie(colonne == 1 ? p.Partie1 : p.Partie2), 2);
}

// Draws a student's name or one of the two membership marks. Students belonging to both parts
// stand out by their background and by the colour of their name.
void TFichePartieElevesEnCommun::DessinerEleve(TOWKCustomList* liste, Integer colonne, Integer row,
                                               const TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const Integer ligne = liste->LigneDonnee(row);
  const Cardinal format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  if (ligne < 1 || std::size_t(ligne) > eleves_.size()) {
    DessinerTexteCellule(canvas, rect, 2, format, "", 2);
    return;
  }
  const TFicheEleveDePaire e = LireEleve(eleves_[std::size_t(ligne - 1)]);
  const bool partage = e.Appartenance == AppartenanceCommune;
  // For a shared student the marks follow the membership as modified in this dialog; for the
  // others, the recorded one.
  const Cardinal bits = partage ? e.AppartenanceModifiee : e.Appartenance;
  if (!partage) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  if (colonne == 1) {
    const Byte etat = LirePaire(paire_).Etat;
    // A shared student's name is black once the pair is linked in either way and red as long as it
    // is not, so switching a link recolours the names at the next refresh.
    if (partage) canvas->Font()->SetColor(etat == EtatPaireLieeAvecEleves || etat == EtatPaireLiee ? clBlack : clRed);
    DessinerTexteCellule(canvas, rect, 2, format, NomEleve(e.Eleve) + " " + PrenomEleve(e.Eleve), 2);
    return;
  }
  DessinerTexteCellule(canvas, rect, 2, format, "", 2);
  // Column 2 tests the first part's bit and column 3 the second's, so a student can carry one
  // mark, both or none.
  const Cardinal bit = colonne == 2 ? AppartenancePremiere : AppartenanceSeconde;
  if (bits & bit) DessinerImageCentree(Image("COCHEVERTE"), canvas, rect);
}
