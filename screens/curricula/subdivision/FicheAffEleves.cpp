// The students frame (see the header).
#include "screens/curricula/subdivision/FicheAffEleves.h"

#include <algorithm>
#include <iterator>

#include "containers/EnsembleNumeros.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/lists/ActionsListes.h"
#include "viewmodel/lists/LiensParties.h"
#include "display/lists/ListeEleves.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"

namespace {

constexpr Integer HauteurTitre = 22;
constexpr Byte ListeCatalogueEleves = 12;
// The TD and options columns keep their own titles.
constexpr Integer PremiereColonneSansCatalogue = 3;

// The column keys, their titles and their starting widths.
struct TColonneEleveAffichee {
  const char* Cle;
  const char* Titre;
  const char* Indice;
  Integer Largeur;
  Integer Part;  // thirteenths of the width
};
// The position in this table is the column number used by the callbacks, by the switch in Indice
// and by ColonnesListeEleves in DessinerCellule, so a column is added or moved in all of them
// together. The parts add up to 4 + 1 + 2 + 3 + 3 = 13, the divisor in AjusterColonnes.
const TColonneEleveAffichee Colonnes[] = {
    {"ColEleveNom", Q_CLE_TRADUCTION("SupConstNom"), Q_CLE_TRADUCTION("EcrAffPartiesNomEleve"), 230, 4},
    {"ColEleveNaissance", Q_CLE_TRADUCTION("SupConstNe_le"), Q_CLE_TRADUCTION("EcrAffPartiesDateNaissanceEleve"), 66,
     1},
    {"ColEleveClasse", Q_CLE_TRADUCTION("SupConstDiplomes2"), Q_CLE_TRADUCTION("EcrAffPartiesClasseEleve"), 120, 2},
    {"44", Q_CLE_TRADUCTION("SupConstTd2"), Q_CLE_TRADUCTION("EcrAffPartiesTDEleve"), 205, 3},
    {"55", Q_CLE_TRADUCTION("SupConstOptions1"), Q_CLE_TRADUCTION("EcrAffPartiesOptionEleve"), 205, 3},
};

bool CreationPermise() { return ModeTravail != ModeConsultation && DroitModifierEleve(); }

// The own resource of a row of a resource list.
Cardinal RessourceDeLigne(Cardinal relation) {
  // AllerRessourceDeRelation moves the current position of the shared UniteRessources, hence the
  // guard. A relation that leads to no resource gives 0, which Actualiser drops.
  TGardePosition garde(UniteRessources);
  return AllerRessourceDeRelation(relation) ? UniteRessources.Courant() : 0;
}

// The message without selection, the title and the students' list. Placed
// by Disposer.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffEleves, TFicheAffEleves, LabelMessageAucuneSelection))},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffEleves, TFicheAffEleves, PanelTitreEleve))},
    {.Genre = kListe, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffEleves, TFicheAffEleves, ListeEleve))},
};

}  // namespace

TFicheAffEleves::TFicheAffEleves(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheAffEleves::~TFicheAffEleves() = default;

// Creates the controls, then gives the list its columns and callbacks. It has to run before
// Positionner or Actualiser, which use the control pointers directly. The callbacks read groupes_,
// the mode and the rights when they are called, so they follow later changes.
bool TFicheAffEleves::Construire() {
  controles_.Construire(kControles);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  ListeEleve->Liste()->SetDefaultRowHeight(18);
  for (Integer i = 0; i < Integer(std::size(Colonnes)); ++i) {
    const TColonneEleveAffichee& c = Colonnes[i];
    // The index is captured by value, since a column's callbacks outlive the loop turn that made
    // them; the title and cell callbacks both find their column through it.
    ListeEleve->AjouterColonne(
        c.Cle, c.Largeur,
        [this, i](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
          l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
          DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               TitreColonneAffiche(l->Canvas(), i, rect.Width()), 2);
        },
        nullptr,
        [this, i](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState etat, TRect& rect) {
          DessinerCellule(l, i, row, etat.Contains(gdSelected), rect);
        },
        [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
          continuer = false;
          if (l->EstLigneCreation(row)) AjouterEleves();
        },
        TraduireCle(c.Indice));
  }
  ListeEleve->SetLibelleCreationCourt(TraduireCle("SupAffRessourceAjouter"));
  ListeEleve->SetLibelleCreationLong(TraduireCle("EcrAffElevesAjouter"));
  ListeEleve->SurRequeteCreation = [this](TObject*, TListCoord) { return !groupes_ && CreationPermise(); };
  ListeEleve->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nomColonne,
                                      Integer&) {
    if (colonne >= std::size(Colonnes)) return std::string();
    nomColonne = Colonnes[colonne].Cle;
    return Indice(Integer(colonne), ListeEleve->Liste()->LigneDonnee(Integer(ligne)));
  };
  ListeEleve->SurAccederInfoFantome = [this](TObject*, Integer, Integer) {
    return ModeTravail == ModeConsultation ? std::string() : InfoFantome();
  };
  ListeEleve->SurRequeteSuppression = [this](TObject*, TListCoord) {
    return !groupes_ && ModeTravail != ModeConsultation && DroitModifierEleve();
  };
  ListeEleve->SurSuppression = [this](TObject*) { RetirerElevesSelectionnes(); };
  return true;
}

void TFicheAffEleves::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

void TFicheAffEleves::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  // The title, the list under it and the message halfway down, in the
  // client size read before them: placing the list can show or hide the
  // frame's scroll bars, and the message stays where that size puts it.
  const Integer l = ClientWidth(), h = ClientHeight();
  PanelTitreEleve->SetBounds(0, 0, l, HauteurTitre);
  // Under the title and a gap of 4 the list starts at 26: a client height of 300 leaves it 274,
  // and a frame lower than 26 gives 0 and not a negative height.
  ListeEleve->SetBounds(0, HauteurTitre + 4, l, std::max<Integer>(h - HauteurTitre - 4, 0));
  LabelMessageAucuneSelection->SetBounds(0, std::max<Integer>((h - 20) / 2, 0), l, 20);
  AjusterColonnes();
}

void TFicheAffEleves::AjusterColonnes() {
  // Takes a system scroll bar measure and 6 more off the width. With 377 left, the parts give 116,
  // 29, 58, 87 and 87. The product comes before the division, because c.Part / 13 alone would be 0
  // in integers; rounding down keeps the sum within w.
  const Integer w = ListeEleve->Width() - GetSystemMetrics(SM_CYVSCROLL) - 6;
  if (w < 1) return;
  for (const TColonneEleveAffichee& c : Colonnes) ListeEleve->SetLargeurColonneParNom(c.Cle, c.Part * w / 13);
}

void TFicheAffEleves::Actualiser(Byte) {
  // Set first: the message, the creation line and the permission callbacks below depend on it.
  groupes_ = TypeListeCourante == TypeListeGroupes;
  ressources_.clear();
  const TypeInfosListe& infos = InfosListes[TypeListeCourante];
  // The selected elements are turned into resources in the same order; the first one found is the
  // one AjouterEleves adds to.
  for (Cardinal i = 0; i < infos.Selection.NombreElements; ++i)
    if (const Cardinal r = RessourceDeLigne(infos.Selection.Elements[i])) ressources_.push_back(r);
  const bool choisis = !ressources_.empty();
  LabelMessageAucuneSelection->SetCaption(
      TraduireCle(groupes_ ? Q_CLE_TRADUCTION("EcrAffPartiesSelectionnezUnGroupe")
                           : Q_CLE_TRADUCTION("EcrAffPartiesSelectionnezUneClasseOuPartie")));
  controles_.Appliquer(VueAffEleves(choisis));
  // The selection is by row, and rows are about to stand for other students, so it is dropped
  // before the refill.
  ListeEleve->ViderSelection();
  if (choisis) {
    // One resource by its name with its parentage as the user shows it;
    // several by their count.
    std::string nom;
    if (ressources_.size() == 1) {
      const TNommageLiens n = NommageLiensHook();
      nom = GenreDeRessource(ressources_[0]) == GenreGroupe
                ? NomRessourceNumero(ressources_[0])
                : NomAvecParenteNumero(ressources_[0], n.Code, n.Parente, n.Parente);
    } else {
      nom = TexteNombreRessources(TypeListeCourante, Integer(ressources_.size()));
    }
    PanelTitreEleve->SetText(nom + " - " + TraduireCle("EcrAffPartiesElevesDuGroupe"));
    eleves_.Remplir(ressources_);
    // Sorted after Remplir, since DessinerCellule and Indice take the student straight from the
    // position in Lignes.
    eleves_.Trier("ColEleveNom");
  }
  LigneCreation();
  // The count of 0 is what empties the list without a choice, as eleves_ is refilled only when a
  // resource is chosen.
  ListeEleve->ActualiserNombreLignes(choisis ? Integer(eleves_.Lignes().size()) : 0, 0, 0);
  AjusterColonnes();
}

// The creation line (a second fixed row) on a classes list, when the user
// may change the students; one fixed row otherwise.
void TFicheAffEleves::LigneCreation() {
  const bool avec = !groupes_ && CreationPermise();
  TOWKStringList* l = ListeEleve->Liste();
  TOWKOptions options = l->OWKOptions();
  if (avec)
    options.Include(AvecCreation);
  else
    options.Exclude(AvecCreation);
  l->SetOWKOptions(options);
  const Integer fixes = avec ? 2 : 1;
  // Raised before the fixed rows are set, so that a row remains beside them: with 2 fixed rows a
  // count of 2 becomes 3.
  if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
  l->SetFixedRows(fixes);
}

void TFicheAffEleves::AjouterEleves() {
  // Guards ressources_[0] below; only that first resource is handed over when several are
  // selected.
  if (ressources_.empty() || groupes_ || !CreationPermise()) return;
  bool continuer = false, accepte = false;
  AjouterElevesDepuisSelection(ressources_[0], 0, continuer, accepte);
  Actualiser(0);
}

std::string TFicheAffEleves::Indice(Integer colonne, Integer ligne) const {
  const Integer i = ligne - 1;
  if (i < 0 || std::size_t(i) >= eleves_.Lignes().size() || !Eleves()) return {};
  // XiLire makes the student current in UniteEleves and the text functions, which take no
  // argument, read that one; the guard covers this move of a shared position.
  TGardePosition garde(UniteEleves);
  if (!XiLire(Eleves(), eleves_.Lignes()[std::size_t(i)].Eleve)) return {};
  switch (colonne) {
    case 0: return NomCompletEleve();
    case 1: return TexteDateEleve();
    case 2: return TexteRessourcesEleve();
    case 3: return TexteTDEleveLignes();
    case 4: return TexteOptionsEleveLignes();
    default: return {};
  }
}

std::string TFicheAffEleves::InfoFantome() const {
  const TOWKStringList* l = ListeEleve->Liste();
  // Column 0 of the first selected row, so the name of one student stands for a larger selection.
  return l->NombreLignesSelectionnees() > 0 ? Indice(0, l->LigneSelectionnee(1)) : std::string();
}

bool TFicheAffEleves::RetirerElevesSelectionnes() {
  TOWKStringList* l = ListeEleve->Liste();
  const Integer n = l->NombreLignesSelectionnees();
  if (n == 0 || ressources_.empty() || groupes_ || ModeTravail == ModeConsultation) return false;
  if (AfficherMessage(1, TraduireCleFormat("EcrAffElevesConfirmationSuppression", {n}), "",
                      MB_Oui | MB_Non | MB_Annuler) != ID_Oui)
    return false;
  // Row numbers are turned into student numbers before anything is removed, since Actualiser
  // refills eleves_ and changes which student a row stands for.
  TEnsembleNumeros eleves, ressources;
  for (Integer k = 1; k <= n; ++k) {
    const Integer i = l->LigneSelectionnee(k) - 1;
    if (i >= 0 && std::size_t(i) < eleves_.Lignes().size())
      TableIndInsererTrie(eleves_.Lignes()[std::size_t(i)].Eleve, eleves);
  }
  for (Cardinal r : ressources_) TableIndInsererTrie(r, ressources);
  // Both sets go in one call, so the selected students are taken from all the resources shown and
  // not from the first alone.
  SupprimerElevesDesRessources(ressources, eleves, ParametresEtablissement.GestionParEleves);
  SignalerModificationDonnees();
  Actualiser(0);
  return true;
}

std::string TFicheAffEleves::TitreColonneAffiche(TCanvas* canvas, Integer colonne, Integer largeur) const {
  if (colonne < 0 || colonne >= Integer(std::size(Colonnes))) return {};
  const TColonneEleveAffichee& c = Colonnes[colonne];
  // The first three columns ask the catalogue for a title fitted to the width less 8; an empty
  // answer falls through to the column's own title, which columns 3 and 4 take directly.
  if (colonne < PremiereColonneSansCatalogue) {
    TGardeColonne garde;
    std::string titre;
    TitreColonne(canvas, TRect{0, 0, largeur - 8, 0}, ListeCatalogueEleves, c.Cle, titre);
    if (!titre.empty()) return titre;
  }
  return TraduireCle(c.Titre);
}

void TFicheAffEleves::DessinerCellule(TOWKCustomList* liste, Integer colonne, Integer row, bool selectionnee,
                                      const TRect& rect) {
  static constexpr Byte ColonnesListeEleves[] = {ColEleveNom, ColEleveNaissance, ColEleveClasse, ColEleveTD,
                                                 ColEleveOption};
  // The same step from 1 to 0 as in Indice, checked against the bounds because LigneCreation keeps
  // a row below the fixed ones even without students.
  const Integer i = liste->LigneDonnee(row) - 1;
  if (i >= 0 && std::size_t(i) < eleves_.Lignes().size() && Eleves() && colonne >= 0 &&
      std::size_t(colonne) < std::size(ColonnesListeEleves)) {
    const Cardinal e = eleves_.Lignes()[std::size_t(i)].Eleve;
    TGardePosition garde(UniteEleves);
    if (XiLire(Eleves(), e)) {
      TFicheListeEtudiants::DessinerCelluleEleve(liste, ColonnesListeEleves[colonne], selectionnee, rect, true);
      return;
    }
  }
  // Reached when the row has no student or the student cannot be read; the cell is still drawn,
  // with empty text.
  DessinerTexteCellule(liste->Canvas(), rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
}
