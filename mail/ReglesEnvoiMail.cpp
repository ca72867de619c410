/*
 * Works out the ticks, enabled states and captions of the send window's choices in a plain view
 * record. One index, 0 to 2, links a radio button to its counts, its caption key and the Cochee
 * value, so all of them must keep the same order. ReglerSourcesEnvoiMail applies the state it is
 * given; OuvrirSourcesEnvoiMail picks the tick first, then calls it.
 */
#include "mail/ReglesEnvoiMail.h"

#include <string>

#include "framework/Traduction.h"

namespace {

std::array<TEtatControle*, 3> Sources(TVueEnvoiMail& v) {
  return {&v.RadioButtonSelection, &v.RadioButtonExtraction, &v.RadioButtonTout};
}

bool Ouverte(const TSourcesEnvoiMail& d, std::size_t s) {
  return s == 2 ? d.Nombres[s] > 0 : d.AvecAdresse[s] > 0;
}

}  // namespace

void ReglerSourcesEnvoiMail(const TSourcesEnvoiMail& d, TVueEnvoiMail& v) {
  const auto sources = Sources(v);
  for (std::size_t s = 0; s < sources.size(); ++s) {
    sources[s]->Actif = !d.ParNom && Ouverte(d, s);
    sources[s]->Coche = Integer(s) == d.Cochee;
  }
}

Integer OuvrirSourcesEnvoiMail(TSourcesEnvoiMail d, const std::array<Integer, 3>& comptes, TVueEnvoiMail& v) {
  static const char* const cles[] = {"EcrEnvoiMailsélectionnés", "EcrEnvoiMailExtraits", "SupConstTous2"};
  // d is a copy, so the caller must keep the returned index itself. With AvecAdresse {0, 4, 2} it
  // is 1.
  d.ParNom = false;
  Integer premiere = -1;
  for (std::size_t s = 0; s < 3 && premiere < 0; ++s)
    if (Ouverte(d, s)) premiere = Integer(s);
  if (premiere >= 0) d.Cochee = premiere;
  ReglerSourcesEnvoiMail(d, v);
  const auto sources = Sources(v);
  for (std::size_t s = 0; s < sources.size(); ++s)
    sources[s]->Legende = TraduireCle(cles[s]) + " (" + std::to_string(comptes[s]) + ")";
  return premiere;
}

void OuvrirDestinatairesEnvoiMail(bool eleves, bool parNom, Integer parNomAvecAdresse, TVueEnvoiMail& v) {
  // Without parNom both radio buttons stay as the view had them.
  if (parNom) {
    v.RadioButtonSelectionEtudiants.Visible = true;
    v.RadioButtonSelectionEtudiants.Actif = parNomAvecAdresse > 0;
    v.RadioButtonSelectionEtudiants.Coche = false;
    v.RadioButtonRessource.Visible = true;
    v.RadioButtonRessource.Coche = true;
  }
  v.CheckBoxUnParDestinataire.Coche = eleves;
}
