/*
 * Prints the students list as a table and works out which students to print, in which order.
 * ElevesAImprimer rebuilds and sorts the list's global table for the print, and TGardeListeEleves
 * puts back the rows, sort and selection that were there. Remplir then reads each chosen student
 * and has LigneEleveCourante turn him into a row of texts and flags. DefinirColonnes adds one
 * drawing callback per printed column; the callbacks take their data from the current row of
 * lignes_, not from the student records.
 */
#include "print/resources/eleves/FicheImpEleveListe.h"

#include <memory>
#include <utility>

#include "containers/EnsembleNumeros.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/CellulesImpression.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// The family whose values the family column shows: the one the students
// list shows (tab kind 3).
constexpr Integer GenreFamilleEleves = 3;

}  // namespace

// Without a students table or a current record, the row comes back with its default values. The
// caller passes one moment for the whole list, so two students born on the same day cannot fall on
// either side of midnight.
TLigneEleveListe LigneEleveCourante(TDateTime maintenant) {
  TLigneEleveListe l;
  if (!Eleves() || XiNumeroCourant(Eleves()) == 0) return l;
  const TFicheEleve& e = *Eleves();
  l.Nom = CelluleTexte(NomEleve(), 25);
  l.Prenom = CelluleTexte(PrenomEleve(), 25);
  l.Naissance = CelluleTexte(TexteDateEleve(), 30);
  l.Sexe = CelluleTexte(TexteSexeEleve(false), 15);
  l.Feminin = e.Sexe != 0;
  l.Classes = CelluleTexte(TexteRessourcesEleve(), 50);
  // Decides the style of the name when it is drawn; it comes from the number of classes, not from
  // the text above.
  l.DansUneClasse = NombreClassesDeLEleveCourant() != 0;
  l.TD = CelluleTexte(TexteTDEleve(), 50);
  l.Options = CelluleTexte(TexteOptionsEleve(), 50);
  l.Majeur = CelluleTexte(TexteMajeurEleve(maintenant), 15);
  l.NumeroNational = CelluleTexte(NumeroNationalEleve(), 16);
  l.Famille = CelluleTexte(
      NomSousFamilleElement(Integer(FamilleAfficheeParGenre[GenreFamilleEleves]), GenreFamilleEleves), 13);
  l.Groupes = CelluleTexte(TexteGroupesEleve(), 15);
  l.Email = CelluleTexte(EmailEleve(), 60);
  l.Proprietaire = CelluleTexte(ProprietaireEleve(), 3);
  l.Identifiant = CelluleTexte(IdentifiantEleve(), 80);
  l.JoursPresent = CelluleTexte(TexteNombreJoursPresenceEleve(), 10);
  {
    TGardeVisibiliteEleve garde;
    // The order of the test matters: the visibility is read only once the student's visibility
    // record has been reached. A student without one counts as not visible.
    l.Visible = AllerVisibiliteEleveCourant() && VisibiliteEleveCourant() != 0;
  }
  // Stands in for the eye picture in black and white; empty when the student is not visible.
  l.MarqueVisible = l.Visible ? CelluleTexte(TraduireCle("EcrImpMatiereListeEstImprimable"), 50) : "";
  l.Publiable = PublicationEleve() != 0;
  return l;
}

// --- the students list's table kept ----------------------------------------------------------

struct TGardeListeEleves::TEtat {
  std::unique_ptr<TTableLignesEleves> Table;
  TypeTriEtudiants Tri;
  TEnsembleNumeros Selection;
};

// The rows are copied, not just pointed to, because the print rebuilds the global table. The
// selection is read from those rows, so only when a table exists; the sort is kept in both cases.
TGardeListeEleves::TGardeListeEleves() : etat_(new TEtat) {
  etat_->Tri = TriEtudiants;
  if (TableLignesEleves) {
    etat_->Table = std::make_unique<TTableLignesEleves>(*TableLignesEleves);
    LireSelectionEleves(etat_->Selection);
  }
}

// The rows go back first, because the selection is applied to the rows in place. If there was no
// table before, the null pointer moved back drops the one built for the print, and no selection is
// applied.
TGardeListeEleves::~TGardeListeEleves() {
  const bool avaitTable = etat_->Table != nullptr;
  TableLignesEleves = std::move(etat_->Table);
  TriEtudiants = etat_->Tri;
  // An exception leaving a destructor would end the program, so a failure here stops at the catch
  // and the state is still freed.
  try {
    if (avaitTable) AppliquerSelectionEleves(etat_->Selection);
  } catch (...) {
    // Run by an exception: the rows are back, the selection as it is.
  }
  delete etat_;
}

// Choice 1 is the selection, 3 the total, any other value the extraction. The selection filters
// but does not order: with 7, 4 and 9 selected and rows sorted 9, 2, 4, 7, the result is 9, 4, 7.
// Numbers are returned because the table they come from is gone once the guard has run.
std::vector<Cardinal> ElevesAImprimer(Byte choix) {
  std::vector<Cardinal> eleves;
  if (!Eleves()) return eleves;
  TGardePosition position(UniteEleves);
  // Declared after the position guard, so destroyed before it: the list is put back first, then
  // the position.
  TGardeListeEleves garde;
  // The selected students are read from the list's rows before the print's
  // table replaces them.
  TEnsembleNumeros choisis;
  if (choix == 1) LireSelectionEleves(choisis);
  // Choices 1 and 2 build the same rows; the selection is narrowed down in the loop below.
  ConstruireLignesEleves(choix != 3);
  // The rows are new, so both sort texts are marked as still to be done before sorting on the two
  // print keys. The guard undoes this change to TriEtudiants on return.
  TriEtudiants.AFaire |= TriEtudiantsTexte1 | TriEtudiantsTexte2;
  TrierListeEtudiants(TriEtudiants.Impression[0], TriEtudiants.Impression[1]);
  for (Cardinal p = 1; p <= TableLignesEleves->Nombre(); ++p) {
    const Cardinal eleve = TableLignesEleves->EleveALaPosition(p);
    if (choix == 1 && !TableIndContient(choisis, eleve)) continue;
    eleves.push_back(eleve);
  }
  return eleves;
}

// --- column manager ----------------------------------------------------------------------------

bool TGestionnaireColonnesEleveListe::ColonneDisponible() {
  // CleColonne takes no argument: the answer is for the column the manager is currently on. The
  // two keys below are refused.
  const std::string cle = CleColonne();
  return cle != "ColEleveBidon" && cle != "ColElevePresents";
}

bool TGestionnaireColonnesEleveListe::ColonneObligatoire() {
  const std::string cle = CleColonne();
  // Keys are compared as exact text, so a key renamed elsewhere would silently stop being
  // mandatory.
  return cle == "ColEleveNom" || cle == "ColElevePrenom" || cle == "ColEleveNaissance" || cle == "ColEleveSexe";
}

// --- the screen ----------------------------------------------------------------------------------

TFicheImpEleveListe::TFicheImpEleveListe(TComponent* owner) : TFicheImpressionListeLignes(owner, true) {
  // The escape is the single byte for e acute. It ends at the t, which is no hexadecimal digit; a
  // following letter from a to f would be taken into it.
  SetCaption("Impression de la liste des \xE9tudiants");
  // Two print sorts: name, then first name by default.
  QSSkinListeParametrable->Liste()->SetNombreTris(2);
  if (NombreEleves(1) == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpEleveListe::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionEleves(s);
  selection = s.NombreElements;
  extraction = Cardinal(NombreEleves(2));
  tout = Cardinal(NombreEleves(1));
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpEleveListe::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesEleveListe>(ChoixColonnes, QSSkinListeParametrable);
}

// The visibility column gets the same eye picture here as in its printed colour header.
TDessinColonne TFicheImpEleveListe::EnteteArrangement(const std::string& cle) {
  return EnteteArrangementColonne(ListeImpressionEtudiants, cle, cle == "ColEleveVisible" ? "Oeil" : nullptr);
}

void TFicheImpEleveListe::Regler() { QRVCLReport1.Couleur = !NoirEtBlanc(); }

Cardinal TFicheImpEleveListe::Remplir() {
  if (!Eleves()) return 0;
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  // The user's list is already back when this call returns; only the numbers are used from here
  // on.
  const std::vector<Cardinal> eleves = ElevesAImprimer(choix);
  TGardePosition position(UniteEleves);
  const TDateTime maintenant = Now();
  // A student that cannot be read gets no row, so the count returned can be lower than the number
  // chosen.
  for (Cardinal eleve : eleves)
    if (XiLire(Eleves(), eleve)) lignes_.Ajouter() = LigneEleveCourante(maintenant);
  return lignes_.Nombre();
}

void TFicheImpEleveListe::DefinirColonnes(TQRVCLBande& bande) {
  // A cell is drawn, and framed, on a row with a record only.
  bande.CellulesDesFichesSeulement = true;
  if (!QSSkinListeParametrable) return;
  using L = TLigneEleveListe;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // The arrangement holds tenths: 255 gives 25.5. Dividing by 10.0 keeps the decimal.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    const Byte numero = NumeroColonneEtudiant(cle);
    // Stays null for the name, sex, visibility and publication columns, which have their own
    // drawing below. A key matching none of the cases adds no column.
    std::string L::*texte = nullptr;
    Cardinal format = DT_LEFT;
    switch (numero) {
      case ColElevePrenom: texte = &L::Prenom; break;
      case ColEleveNaissance: texte = &L::Naissance; break;
      case ColEleveClasse: texte = &L::Classes; break;
      case ColEleveTD: texte = &L::TD; break;
      case ColEleveOption: texte = &L::Options; break;
      case ColEleveMajeur: texte = &L::Majeur; break;
      case ColEleveNoNation: texte = &L::NumeroNational; break;
      case ColEleveFamille: texte = &L::Famille; break;
      case ColEleveGroupes: texte = &L::Groupes; break;
      case ColEleveProprietaire: texte = &L::Proprietaire; break;
      case ColEleveNbJoursPresent: texte = &L::JoursPresent, format = DT_RIGHT; break;
      case ColEleveEmail: texte = &L::Email; break;
      case ColEleveIdentifiant: texte = &L::Identifiant; break;
      default: break;
    }
    if (texte) {
      // The callback runs after this turn of the loop, so it holds its own copies of the key,
      // member pointer and format. A row without a record writes an empty text.
      bande.AjouterColonne(largeur, [this, cle, texte, format](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c,
                                                              TRect& r) {
        if (e.EstLigneFixe) return EcrireEnteteColonne(b, c, r, ListeImpressionEtudiants, cle);
        EcrireCelluleTexte(b, c, r, e.LigneLue ? lignes_.Courante().*texte : "", format);
      });
    } else if (numero == ColEleveNom) {
      // A student in no class: his name in red italic.
      bande.AjouterColonne(largeur, [this, cle](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) return EcrireEnteteColonne(b, c, r, ListeImpressionEtudiants, cle);
        const L& l = lignes_.Courante();
        // Tests LigneLue first, so a row without a record is not styled as a student outside any
        // class.
        const bool horsClasse = e.LigneLue && !l.DansUneClasse;
        EcrireCelluleTexte(b, c, r, e.LigneLue ? l.Nom : "", DT_LEFT, horsClasse ? TFontStyles{fsItalic} : TFontStyles{},
                           horsClasse ? clRed : clBlack);
      });
    } else if (numero == ColEleveSexe || numero == ColEleveVisible || numero == ColElevePubliable) {
      // In colour a picture, in black and white a text.
      bande.AjouterColonne(largeur, [this, cle, numero](TQRVCLBande& b, Integer, TEtatLigne& e, TCanvas* c, TRect& r) {
        if (e.EstLigneFixe) {
          // The text header is written for the other two columns, in black and white, or when the
          // eye picture could not be drawn. The picture is tried last because that call draws it.
          if (numero != ColEleveVisible || NoirEtBlanc() || !ImageCelluleImpression(b, c, r, "Oeil", clSilver))
            EcrireEnteteColonne(b, c, r, ListeImpressionEtudiants, cle);
          return;
        }
        const L& l = lignes_.Courante();
        const char* image = nullptr;
        std::string texte;
        if (e.LigneLue) {
          // The commas keep picture and text in one statement, so both depend on the condition.
          // For sex there is no further condition, so each student gets one of the two pictures.
          if (numero == ColEleveSexe) image = l.Feminin ? "SexeVenus" : "SexeMars", texte = l.Sexe;
          else if (numero == ColEleveVisible && l.Visible) image = "Oeil", texte = l.MarqueVisible;
          else if (numero == ColElevePubliable && l.Publiable) image = "Publiable", texte = "X";
        }
        if (image && !NoirEtBlanc()) {
          TRect zone = r;
          // The sex picture one pixel further in.
          if (numero == ColEleveSexe) zone = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
          if (TGraphic* g = ImageColonne(image)) {
            // The background goes first or it would cover the picture. The frame goes last and on
            // the full cell r, not on the narrowed zone, so its border stays in line with the
            // neighbouring cells.
            b.FondCellule(c, r, clWhite, true);
            TDessinImp::DessinerImage(c, CarreCentreCellule(zone), g, false, clWhite);
            TQRVCLBande::Cadre(c, r, CotesCellule, clBlack);
            return;
          }
        }
        // Reached in black and white, when the picture is not found, and when there is nothing to
        // show; in the last case the text is empty.
        EcrireCelluleTexte(b, c, r, texte, DT_CENTER);
      });
    }
  }
}
