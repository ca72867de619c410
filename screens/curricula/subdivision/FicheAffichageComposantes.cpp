// The components frame (see the header).
#include "screens/curricula/subdivision/FicheAffichageComposantes.h"

#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "netlib/Droits.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"

namespace {

constexpr Integer HauteurTitre = 22;
constexpr Integer LargeurNom = 242;

// The record number of the relation of a group to a component (0: none).
Cardinal RelationEntre(Cardinal groupe, Cardinal composante) {
  if (!RelationsRessources()) return 0;
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource1 == groupe && f.Ressource2 == composante) return parcours.Numero;
  return 0;
}

}  // namespace

TFicheAffichageComposantes::TFicheAffichageComposantes(TComponent* owner) : TQSSkinFrame(owner) {}

bool TFicheAffichageComposantes::Construire() {
  LabelMessageAucuneSelection = new TLabel(this);
  LabelMessageAucuneSelection->SetParent(this);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  TitreListeComposantes = new TQSPanelTitre(this);
  TitreListeComposantes->SetParent(this);
  ListeComposantes = new TQSSkinListe(this);
  ListeComposantes->SetParent(this);
  ListeComposantes->Liste()->SetDefaultRowHeight(18);
  auto titre = [](const char* cle) {
    return [cle](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(l->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
    };
  };
  auto cellule = [this](bool effectif) {
    return [this, effectif](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCellule(l, effectif, row, rect);
    };
  };
  ListeComposantes->AjouterColonne("1", LargeurNom, titre(Q_CLE_TRADUCTION("SupConstNom")), nullptr, cellule(false),
                                   nullptr);
  ListeComposantes->AjouterColonne("2", 42, titre(Q_CLE_TRADUCTION("SupConstEff.2")), nullptr, cellule(true), nullptr,
                                   TraduireCle(Q_CLE_TRADUCTION("EcrAffComposanteHintEffectifEleve")));
  ListeComposantes->SurRequeteCreation = [](TObject*, TListCoord) { return false; };
  ListeComposantes->SurRequeteSuppression = [](TObject*, TListCoord) { return ModeTravail != ModeConsultation; };
  ListeComposantes->SurSuppression = [this](TObject*) { RetirerComposantesSelectionnees(); };
  return true;
}

void TFicheAffichageComposantes::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

void TFicheAffichageComposantes::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  const Integer l = ClientWidth(), h = ClientHeight();
  TitreListeComposantes->SetBounds(0, 0, l, HauteurTitre);
  ListeComposantes->SetBounds(0, HauteurTitre + 6, l, std::max<Integer>(h - HauteurTitre - 6, 0));
  LabelMessageAucuneSelection->SetBounds(0, std::max<Integer>((h - 20) / 2, 0), l, 20);
  const Integer reste =
      ListeComposantes->Width() - 2 * EpaisseurCadreListe - GetSystemMetrics(SM_CXVSCROLL) - LargeurNom;
  ListeComposantes->SetLargeurColonneParNom("2", std::max<Integer>(reste, 0));
}

void TFicheAffichageComposantes::Actualiser(Byte) {
  ListeComposantes->ViderSelection();
  const TypeInfosListe& infos = InfosListes[TypeListeGroupes];
  TEnsembleNumeros ressources;
  for (Cardinal i = 0; i < infos.Selection.NombreElements; ++i) {
    TGardePosition garde(UniteRessources);
    if (AllerRessourceDeRelation(infos.Selection.Elements[i]))
      TableIndInsererTrie(UniteRessources.Courant(), ressources);
  }
  const bool groupe = ChargerComposantesDeGroupe(ressources);
  groupe_ = groupe ? ressources.Elements[0] : 0;
  ListeComposantes->SetVisible(groupe);
  TitreListeComposantes->SetVisible(groupe);
  LabelMessageAucuneSelection->SetVisible(!groupe);
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffComposanteAucuneSelection"));
  if (groupe)
    TitreListeComposantes->SetText(
        UniteRessources.SurNumero(groupe_, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); }) +
        " - " + TraduireCle("EcrAffComposanteComposantesDe"));
  else
    TitreListeComposantes->SetText(" " + TraduireCle("SupConstComposantes1"));
  ListeComposantes->ActualiserNombreLignes(groupe ? Integer(ComposantesDeGroupe().size()) : 0, 2, 0);
}

bool TFicheAffichageComposantes::RetirerComposantesSelectionnees() {
  if (groupe_ == 0 || ModeTravail == ModeConsultation) return false;
  TOWKStringList* l = ListeComposantes->Liste();
  TEnsembleNumeros relations;
  for (Integer k = 1; k <= l->NombreLignesSelectionnees(); ++k) {
    const Integer i = l->LigneSelectionnee(k) - 1;
    if (i < 0 || std::size_t(i) >= ComposantesDeGroupe().size()) continue;
    if (const Cardinal r = RelationEntre(groupe_, ComposantesDeGroupe()[std::size_t(i)]))
      TableIndInsererTrie(r, relations);
  }
  if (!ConfirmerRetraitComposantes(relations)) return false;
  SignalerModificationDonnees();
  Actualiser(0);
  return true;
}

void TFicheAffichageComposantes::DessinerCellule(TOWKCustomList* liste, bool effectif, Integer row,
                                                 const TRect& rect) {
  const Integer i = liste->LigneDonnee(row) - 1;
  std::string texte;
  if (i >= 0 && std::size_t(i) < ComposantesDeGroupe().size()) {
    const Cardinal c = ComposantesDeGroupe()[std::size_t(i)];
    texte = effectif ? TexteEffectifComposante(c) : TexteComposante(c);
  }
  DessinerTexteCellule(liste->Canvas(), rect, 2,
                       (effectif ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, texte, 2);
}
