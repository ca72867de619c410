/*
 * Copies print options into the tick and enabled states of view structs; both screen functions go
 * through ReglerListesParRessource, so the two list boxes follow one rule on either screen.
 */
#include "print/modele/ReglesListesParRessource.h"

void ReglerListesParRessource(bool uneParRessource, bool uneParPage, TEtatControle& parRessource,
                              TEtatControle& parPage) {
  parRessource.Coche = uneParRessource;
  parPage.Coche = uneParPage;
  // Disabling leaves the tick alone: false then true shows a ticked but disabled box.
  parPage.Actif = uneParRessource;
}

void ReglerVueListesEleves(const TOptionsListesEleves& o, TVueListesEleves& v) {
  ReglerListesParRessource(o.UneListeParRessource, o.UneListeParPage, v.CheckBoxUneListeParRessource,
                           v.CheckBoxUneListeParPage);
  v.CheckBoxColTD.Coche = o.ColTD;
  v.CheckBoxColOption.Coche = o.ColOption;
  v.CheckBoxColEmail.Coche = o.ColEmail;
}

void ReglerVueEquipePedagogique(bool uneParRessource, bool uneParPage, TVueEquipePedagogique& v) {
  ReglerListesParRessource(uneParRessource, uneParPage, v.UneListeParRessource, v.UneListeParPage);
}
