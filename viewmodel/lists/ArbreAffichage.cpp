/*
 * Defines the shared hooks and computes positions and counts by walking the collection at each
 * call, so nothing needs updating when objects are added, hidden or moved.
 */
#include "viewmodel/lists/ArbreAffichage.h"

TListesHook ListesHook;
ICatalogueColonnes* CatalogueColonnes = nullptr;
std::array<Byte, 2> CriteresTriClasses{2, 2};
TBaseChargeeHook BaseChargeeHook;
TTrierListeClassesHook TrierListeClassesHook;

// Calling an empty std::function would throw, so an unfilled hook gives no list.
IAffichageListe* InfosListe(Integer typeListe) { return ListesHook ? ListesHook(typeListe) : nullptr; }

Integer IObjetAffichage::Index() const {
  ICollectionAffichage* c = Collection();
  if (!c) return -1;
  for (Integer i = 0; i < c->Nombre(); ++i)
    if (c->Objet(i) == this) return i;
  return -1;
}

Integer IObjetAffichage::IndexVisible() const {
  ICollectionAffichage* c = Collection();
  if (!c) return -1;
  Integer masques = 0;
  for (Integer i = 0; i < c->Nombre(); ++i) {
    IObjetAffichage* o = c->Objet(i);
    // With the first of three objects hidden, the third gets 2 - 1 = 1. A hidden object gets the
    // number of visible ones before it.
    if (o == this) return i - masques;
    if (o && !o->Visible()) ++masques;
  }
  return -1;
}

bool IObjetAffichage::EstActif() const {
  ICollectionAffichage* c = Collection();
  return c && c->Actif() == this;
}

Integer ICollectionAffichage::NombreVisibles() const {
  Integer n = 0;
  for (Integer i = 0; i < Nombre(); ++i)
    if (IObjetAffichage* o = Objet(i); o && o->Visible()) ++n;
  return n;
}
