/*
 * Turns the offered recipient kinds and tag bits into control states, keeping nothing between
 * calls; the button rule relies on the bit count to pick its caption.
 */
#include "print/modele/ReglesEnTeteEmail.h"

void ReglerVueDestinataires(const TOptionsEmail* o, TVueEnTeteEmail& v) {
  const bool choix = !o || o->NombreDestinatairesProposes() != 1;
  v.ComboBoxDestinataire.Visible = choix;
  v.PanelDestinataires.Visible = choix;
}

Integer GenreTextesEmail(const TOptionsEmail* o, Integer choisi) {
  if (o && o->NombreDestinatairesProposes() == 1) {
    for (Integer g = 2; g >= 0; --g)
      if (o->EstPropose(g)) return g;
  }
  if (!o || o->NombreDestinatairesProposes() == 0) return DestinataireProfesseur;
  // An index outside 0 to 2, such as -1 for no choice, falls back to the teachers.
  return choisi >= 0 && choisi < 3 ? choisi : DestinataireProfesseur;
}

Integer NombreBalises(Byte balises) {
  Integer n = 0;
  // Each pass clears the lowest set bit: 6 becomes 4, then 0, giving 2.
  for (; balises; balises &= Byte(balises - 1)) ++n;
  return n;
}

void ReglerBoutonInserer(Byte balises, bool focus, TVueEnTeteEmail& v) {
  v.ButtonInserer.Visible = balises != 0;
  v.ButtonInserer.Actif = focus;
  // Without tags neither branch runs, so the hidden button keeps its earlier caption.
  if (NombreBalises(balises) == 1) {
    v.ButtonInserer.Legende = "Insérer le nom de l'enseignant";
    if (balises & (1u << 2))
      v.ButtonInserer.Legende = "Insérer le nom du diplôme/TD/option";
    else if (balises & (1u << 0))
      v.ButtonInserer.Legende = "Insérer le nom de l'étudiant";
  } else if (balises != 0) {
    v.ButtonInserer.Legende = "Insérer";
  }
}
