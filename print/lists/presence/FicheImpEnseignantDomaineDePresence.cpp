/*
 * Prints the teachers' presence from a list of resource numbers that Remplir builds once and Lire
 * walks line by line. Lire makes one teacher the current record of Ressources(), and the column
 * functions set up by DefinirColonnes then read their texts from that record, so a row must be
 * read before it is drawn. The flag calendrier_ decides both how many lines a teacher takes (a
 * whole page or a single row) and which columns exist. Liberer empties the list and lets go of the
 * table position held since Remplir.
 */
#include "print/lists/presence/FicheImpEnseignantDomaineDePresence.h"

#include <algorithm>
#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "print/framework/ImpressionUtil.h"
#include "print/lists/presence/DessinPresence.h"
#include "print/modele/ImpressionCalendrier.h"
#include "print/modele/TableLignes.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// Given to the heading cells only; the data cells pass 0 and get their borders from TracerBords.
constexpr Byte CadreComplet = 0x0F;
constexpr Integer HauteurFiche = 670;

void LireSelection(TypeTableIndices& selection) {
  // Without a list display the set stays as the caller built it, so callers pass a fresh one.
  if (IAffichageListe* l = InfosListes[TypeListeProfesseurs].Liste) l->LireSelection(selection);
}

// The teacher's resource of a relation, 0 when none.
Cardinal RessourceDeRelation(Cardinal relation) {
  // The result is read while the guard is still alive: the return value is computed before locals
  // are destroyed.
  TGardePosition garde(UniteRelationsRessources);
  return XiLire(RelationsRessources(), relation) ? RelationsRessources()->Ressource2 : 0;
}

// Over the presence colour and over the two month backgrounds, owned by
// the colours' group, at the top of its client area (below its caption).
const TDescriptionControle kLibellesCouleurs[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpEnseignantDomaineDePresence, Label1)),
     .Parent = "GroupColorBox", .X = 10, .Y = 2, .L = 150},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheImpEnseignantDomaineDePresence, Label2)),
     .Parent = "GroupColorBox", .X = 170, .Y = 2, .L = 150},
};

}  // namespace

bool TGestionnaireColonnesDomaineEnseignant::ColonneObligatoire() {
  const std::string cle = CleColonne();
  return cle == "ColProfNom" || cle == "ColProfPresents";
}

bool TGestionnaireColonnesDomaineEnseignant::ColonneDisponible() {
  static const std::set<std::string> offertes = {"ColProfCode", "ColProfCivilite", "ColProfPrenom",
                                                 "ColProfIdentifiant", "ColProfNbJoursPresent"};
  // The mandatory columns are accepted first, which is why the set above does not hold them.
  return ColonneObligatoire() || offertes.count(CleColonne()) > 0;
}

TFicheImpEnseignantDomaineDePresence::TFicheImpEnseignantDomaineDePresence(TComponent* owner)
    : TFicheImpDomaineDePresenceEnModes(owner, CouleurPresenceParDefaut) {
  SetCaption("Impression");
  // Mode 1 counts all the teachers, so the message appears only when there are none, not when the
  // extraction is empty.
  if (CompterRessourcesDeGenre(GenreProfesseur, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  if (QSSkinListeParametrable) QSSkinListeParametrable->Liste()->SetNombreTris(0);
  CreerBoiteMode();
  // The colours' line under their labels, the button inside the group.
  CreerBoiteCouleurs({10, 170, 230}, 22, 300, 190);
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  // The label descriptions name "GroupColorBox" as their parent, so the group is registered under
  // that name before they are built.
  controles.Nommer(SansNom("GroupColorBox"), GroupColorBox);
  controles.Construire(kLibellesCouleurs);
  CreerBoiteContenu();
  for (TControl* c : std::initializer_list<TControl*>{GroupBoxMode, GroupColorBox, GroupBoxContenuDetaille})
    QRVCLImprimante1->AjouterControleOptions(c, alTop);
  CreerBoiteMois();
}

TFicheImpEnseignantDomaineDePresence::~TFicheImpEnseignantDomaineDePresence() = default;

void TFicheImpEnseignantDomaineDePresence::ApresMontrer() {
  SetHeight(HauteurFiche);
  DisposerOptions();
}

void TFicheImpEnseignantDomaineDePresence::DisposerOptions() {
  // Both labels are used without a null test: the constructor has to have built them before this
  // runs.
  Label1->SetCaption(TraduireCle("ecrImpDiplomeDomaineDePresenceSemaine"));
  Label2->SetCaption(TraduireCle("ecrImpDiplomeDomaineDePresenceFondAlterne"));
  TFicheImpDomaineDePresenceEnModes::DisposerOptions();
}

void TFicheImpEnseignantDomaineDePresence::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelection(s);
  selection = s.NombreElements;
  // Throughout this class mode 2 stands for the extraction and mode 1 for all teachers.
  extraction = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 2));
  tout = Cardinal(CompterRessourcesDeGenre(GenreProfesseur, 1));
}

std::unique_ptr<TGestionnaireColonnes> TFicheImpEnseignantDomaineDePresence::CreerGestionnaire() {
  return std::make_unique<TGestionnaireColonnesDomaineEnseignant>(ChoixColonnes, QSSkinListeParametrable);
}

TDessinColonne TFicheImpEnseignantDomaineDePresence::EnteteArrangement(const std::string& cle) {
  // The key is captured by value because the returned function outlives this call.
  return [cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    const TFontStyles avant = c->Font()->Style();
    // Bold is set before the title is looked up, so any measuring on the canvas uses the font it
    // is drawn with.
    c->Font()->SetStyle({fsBold});
    TRect zone = r;
    zone.Right -= 8;
    std::string titre;
    TitreColonne(c, zone, ListeImpressionEnseignants, cle, titre);
    EcrireTexteCellule(c, r, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE, titre, 0);
    c->Font()->SetStyle(avant);
  };
}

Cardinal TFicheImpEnseignantDomaineDePresence::Remplir() {
  // Cleared before the early return, so a print without its tables reports 0 lines and keeps no
  // teachers from an earlier one.
  enseignants_.clear();
  courant_ = 0;
  if (!Ressources() || !RelationsRessources()) return 0;
  // Held in a member because Lire goes on moving Ressources() after this method ends; the
  // relations table is moved only here, so a local guard is enough for it.
  position_ = std::make_unique<TGardePosition>(UniteRessources);
  TGardePosition relations(UniteRelationsRessources);
  if (QRVCLImprimante1->RessourceSelection()) {
    // The selected teachers in the list's order.
    TEnsembleNumeros s;
    LireSelection(s);
    // The selection holds relation numbers, while enseignants_ receives the resource (Ressource2)
    // of each relation.
    const std::set<Cardinal> retenues(s.Elements, s.Elements + s.NombreElements);
    const Integer nombre = CompterRessourcesDeGenre(GenreProfesseur, 2);
    for (Integer i = 1; i <= nombre && AllerRelationDeRang(GenreProfesseur, 2, i); ++i)
      if (retenues.count(UniteRelationsRessources.Courant())) enseignants_.push_back(RelationsRessources()->Ressource2);
    // Selected rows the list no longer shows in its extraction keep their place after.
    for (Cardinal r : retenues) {
      // With relations 4, 7 and 9 selected and an extraction showing 9 then 4, the loop above adds
      // the teachers of 9 and 4, and this one adds that of 7. Those left over come in ascending
      // relation number, the order of the set.
      const Cardinal ressource = RessourceDeRelation(r);
      // Skips relations that could not be read (0) and teachers already in the list.
      if (ressource && std::find(enseignants_.begin(), enseignants_.end(), ressource) == enseignants_.end())
        enseignants_.push_back(ressource);
    }
  } else {
    const Integer mode = QRVCLImprimante1->RessourceTout() ? 1 : 2;
    const Integer nombre = CompterRessourcesDeGenre(GenreProfesseur, mode);
    for (Integer i = 1; i <= nombre && AllerRelationDeRang(GenreProfesseur, mode, i); ++i)
      enseignants_.push_back(RelationsRessources()->Ressource2);
  }
  const Cardinal n = Cardinal(enseignants_.size());
  // In calendar mode each teacher takes a full page of lines: 3 teachers at 40 lines a page give
  // 120.
  return calendrier_ ? n * LignesParPage() : n;
}

void TFicheImpEnseignantDomaineDePresence::Liberer() {
  enseignants_.clear();
  courant_ = 0;
  position_.reset();
}

void TFicheImpEnseignantDomaineDePresence::Lire(Cardinal ligne) {
  // At least 1, as it is the divisor below.
  const Cardinal r = std::max<Cardinal>(1, LignesParPage());
  const Cardinal k = calendrier_ ? (ligne - 1) / r + 1 : ligne;
  // A line outside the list leaves courant_ and the current record as they were.
  if (k < 1 || k > enseignants_.size()) return;
  courant_ = k;
  XiLire(Ressources(), enseignants_[k - 1]);
}

void TFicheImpEnseignantDomaineDePresence::DefinirColonnes(TQRVCLBande& bande) {
  if (calendrier_) {
    // The calendar is one column over the whole width, holding the name in the title lines and the
    // month grids in the body.
    bande.AjouterColonne(QRVCLReport1.LargeurDisponible, [this](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                TCanvas* c, TRect& r) {
      if (courant_ == 0 || !Ressources()) return;
      if (e.EstLigneFixe) {
        // The name is written once, from the first title line, in a zone stretched down over the
        // second: a line from 0 to 20 gives a zone from 0 to 40.
        if (ligne != 0) return;
        const Integer taille = c->Font()->Size();
        c->Font()->SetSize(taille + 1);
        std::string nom = NomCompletProfesseur(true, true);
        const TRect zone{r.Left, r.Top, r.Right, r.Bottom + r.Height()};
        b.EcrireCellule(c, zone, nom, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, clWhite, {fsBold}, clBlack, true);
        // The canvas serves the following cells too, so the size is put back.
        c->Font()->SetSize(taille);
        return;
      }
      // The first data line of the page draws the entire calendar, from its own top to the bottom
      // of the body; the teacher's other lines draw nothing.
      if (!e.LigneLue || !e.PremiereLigneDonnees) return;
      TRect zone;
      b.RectCorps(zone);
      zone.Top = r.Top;
      TDessinCalendrierPresence dessin(&b, c, mois_, QRVCLImprimante1->SelectionPortrait());
      dessin.Ressource = XiNumeroCourant(Ressources());
      dessin.CouleurPresence = couleurs_[0];
      dessin.Dessiner(zone, avecNumeroSemaine_, false);
    });
    return;
  }
  if (!QSSkinListeParametrable) return;
  for (Integer p = 1; p <= QSSkinListeParametrable->NombreColonnesImprimees(); ++p) {
    const std::string cle = QSSkinListeParametrable->NomColonneImprimee(p);
    // Dividing by 10.0 keeps the fraction: 125 gives 12.5.
    const Extended largeur = QSSkinListeParametrable->LargeurColonneImprimee(p) / 10.0;
    const TTitrePresence titre = TitreArrangement(ListeImpressionEnseignants, cle);
    if (cle == "ColProfPresents") {
      AjouterColonnePresence(bande, largeur, titre);
      continue;
    }
    // These functions capture nothing: they read whichever teacher Lire made current when the cell
    // is drawn.
    std::string (*texte)() = nullptr;
    Cardinal format = DT_LEFT;
    if (cle == "ColProfCivilite") texte = [] { return LibelleCiviliteProfesseur(); };
    else if (cle == "ColProfCode") texte = [] { return CelluleTexte(CodeRessourceCourante(), 20); };
    else if (cle == "ColProfNom") texte = [] { return NomCompletProfesseur(false, false); };
    else if (cle == "ColProfPrenom") texte = [] { return PrenomProfesseur(); };
    else if (cle == "ColProfIdentifiant")
      texte = [] { return CelluleTexte(LireChaineCourte(Ressources()->IdentifiantExterne, 80), 80); };
    else if (cle == "ColProfNbJoursPresent") texte = [] { return TexteNombreJoursDePresence(); }, format = DT_RIGHT;
    // A key with no text function gets no column, so a new column needs a branch above as well as
    // an entry in the manager.
    if (!texte) continue;
    bande.AjouterColonne(largeur, [this, titre, texte, format](TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c,
                                                               TRect& r) {
      if (e.EstLigneFixe) {
        // The heading spans both title lines.
        if (ligne != 1) return;
        // Here the second title line draws, and the zone is stretched upwards: a line from 20 to
        // 40 gives a zone from 0 to 40.
        const TRect zone{r.Left, r.Top - r.Height(), r.Right, r.Bottom};
        b.EcrireCellule(c, zone, titre(c, zone), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, clSilver,
                        {fsBold}, clBlack, true);
        return;
      }
      if (!e.LigneLue || courant_ == 0) return;
      b.EcrireCellule(c, r, texte(), format | DT_VCENTER | DT_SINGLELINE, 0, clWhite, {}, clBlack, true);
      // Called by each text column, so that the borders of neighbouring cells join into one block.
      TracerBords(c, r, ligne);
    });
  }
}
