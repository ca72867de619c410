/*
 * Keeps the numbers of resources whose figures are out of date and runs a list's routine on them
 * later, each made current first. Additions and removals go to the list under way, which is the
 * global one unless MettreAJourRessources is running another. A number is pending once at most for
 * the drain to end, and it leaves its list when treated.
 */
#include "data/resources/MAJRessources.h"

#include "data/resources/AffichageHooks.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"

THook<void()> RecalculerOccupationHook;

TListeMAJRessources::TListeMAJRessources(const std::string& titre, std::function<void()> routine)
    : titre_(titre.substr(0, 23)), routine_(std::move(routine)) {}

namespace {

TListeMAJRessources* enCours = nullptr;

}  // namespace

TListeMAJRessources& ListeMAJRessources() {
  // A plain pointer, never freed by a static destructor: the list lives
  // until the program ends.
  static TListeMAJRessources* globale = new TListeMAJRessources("mettre \xE0 jour", [] {
    RecalculerOccupationHook();
  });
  return *globale;
}

TListeMAJRessources& ListeMAJEnCours() { return enCours ? *enCours : ListeMAJRessources(); }

// Acts on the global list even while another is under way, unlike ViderMAJRessources.
void LibererMAJRessources() { TableIndLiberer(ListeMAJRessources().Liste()); }

void ViderMAJRessources() { TableIndVider(ListeMAJEnCours().Liste()); }

void AjouterRessourceMAJ(Cardinal numero) {
  if (numero != 0) TableIndInsererTrie(numero, ListeMAJEnCours().Liste());
}

void AjouterRessourceCouranteMAJ() {
  if (Ressources()) AjouterRessourceMAJ(XiNumeroCourant(Ressources()));
}

bool AjouterRessourceEtGroupeMAJ() {
  AjouterRessourceCouranteMAJ();
  if (Ressources() && Ressources()->Genre == GenreSalle) AjouterRessourceMAJ(GroupeDeSalleCourante());
  return false;
}

void RetirerRessourceCouranteMAJ() {
  if (Ressources()) TableIndSupprimer(XiNumeroCourant(Ressources()), ListeMAJEnCours().Liste());
}

void MettreAJourRessourceCourante() {
  if (!Ressources()) return;
  const Cardinal numero = XiNumeroCourant(Ressources());
  if (!XiLire(Ressources(), numero)) return;
  TListeMAJRessources& liste = ListeMAJEnCours();
  // The removal doubles as the test: a resource that was not pending is not recomputed.
  if (TableIndSupprimer(numero, liste.Liste()) && liste.Routine()) liste.Routine()();
}

void MettreAJourRessources(TListeMAJRessources& liste, bool avecProgression) {
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  // Saved and put back at the end, so that a routine may itself start the update of another list.
  TListeMAJRessources* precedente = enCours;
  enCours = &liste;
  const auto etape = [&liste] {
    TypeTableIndices& l = liste.Liste();
    if (l.NombreElements == 0) return;
    // Taken from the end of the list. The number is removed even when its record cannot be read,
    // otherwise the loop below would meet it again without end.
    const Cardinal numero = l.Elements[l.NombreElements - 1];
    if (XiLire(Ressources(), numero) && liste.Routine()) liste.Routine()();
    TableIndSupprimer(numero, l);
  };
  if (liste.Nombre() > 0) {
    if (avecProgression) {
      FenetreProgression(TraduireCle("SupMAJRessourceA") + " " + liste.Titre(), Integer(liste.Nombre()),
                         etape);
    } else {
      // A routine may add resources to the list: run until it is empty.
      while (liste.Nombre() > 0) etape();
    }
  }
  enCours = precedente;
}
