/*
 * Decides the words, colours, buttons and sizes of a message form from plain values, and
 * translates between button sets and MB_ styles. A button set goes through BoutonsDuMessage, whose
 * left-to-right list is what PlacerBoutons takes, while LargeurBouton gives the widths.
 * DisposerMessage obtains label heights through the two callbacks, so it needs no control of its
 * own. The functions keep no state between calls.
 */
#include "ui/controls/DispositionMessage.h"

#include "platform/ResourceStrings.h"
#include "platform/qt/Forms.h"

// The caption words of the message forms.
Q_RESOURCESTRING(SVclDialogueAlerte, "Alerte");
Q_RESOURCESTRING(SVclDialogueConfirmation, "Confirmation");
Q_RESOURCESTRING(SVclDialogueConseil, "Conseil");
Q_RESOURCESTRING(SVclDialogueInformation, "Information");
Q_RESOURCESTRING(SVclDialogueAide, "Aide");
Q_RESOURCESTRING(SVclDialogueOui, "&Oui");
Q_RESOURCESTRING(SVclDialogueNon, "&Non");
Q_RESOURCESTRING(SVclDialogueFermer, "Fermer");
Q_RESOURCESTRING(SVclDialogueAnnuler, "Annuler");
Q_RESOURCESTRING(SVclDialogueValider, "Valider");
Q_RESOURCESTRING(SVclDialogueOuiPourTous, "Oui pour tous");
Q_RESOURCESTRING(SVclDialogueNonPourTous, "Non pour tous");

// The button set counts only for GMS_Automatique, and there only the exact value BMS_Ok gives the
// information word.
TApparenceGenre ApparenceGenre(TypeGenreMessage genre, TypeBoutonsMessage boutons) {
  const TColor vert = RGB(0x99, 0xCC, 0x99);
  switch (genre) {
    case GMS_Automatique:
      if (boutons == BMS_Ok) return {LoadResString(SVclDialogueInformation), vert, imInformation};
      return {LoadResString(SVclDialogueConfirmation), vert, imInformation};
    case GMS_Confirmation: return {LoadResString(SVclDialogueConfirmation), RGB(0xCC, 0x99, 0x99), imConfirmation};
    case GMS_Conseil: return {LoadResString(SVclDialogueConseil), vert, imInformation};
    case GMS_Information: return {LoadResString(SVclDialogueInformation), vert, imInformation};
    case GMS_Aide: return {LoadResString(SVclDialogueAide), RGB(0x99, 0xCC, 0xCC), imAide};
    case GMS_Alerte: return {LoadResString(SVclDialogueAlerte), RGB(0xFF, 0x00, 0x00), imAucune};
    default: return {std::string(), vert, imAucune};
  }
}

Integer ResultatBouton(TBoutonMessage b) {
  // Indexed by TBoutonMessage, so the entries must stay in the order of that enumeration.
  static const Integer kResultats[] = {RM_Oui, RM_Non, RM_Annuler, RM_Ok, RM_OuiPourTous, RM_NonPourTous};
  return kResultats[b];
}

Integer LargeurBouton(TBoutonMessage b) { return b == bmOuiPourTous || b == bmNonPourTous ? 97 : 75; }

std::string LibelleBouton(TBoutonMessage b, TypeBoutonsMessage boutons) {
  std::string mot;
  switch (b) {
    case bmOui: mot = LoadResString(SVclDialogueOui); break;
    case bmNon: mot = LoadResString(SVclDialogueNon); break;
    case bmAnnuler: mot = LoadResString(SVclDialogueAnnuler); break;
    case bmOk:
      // This is an equality test on the whole set: any further flag beside OK and Cancel gives the
      // closing word.
      mot = LoadResString(boutons == (BMS_Ok | BMS_Annuler) ? SVclDialogueValider : SVclDialogueFermer);
      break;
    case bmOuiPourTous: mot = LoadResString(SVclDialogueOuiPourTous); break;
    case bmNonPourTous: mot = LoadResString(SVclDialogueNonPourTous); break;
  }
  return " " + mot + " ";
}

// Sets are matched whole, not flag by flag, so a combination not listed yields an empty button
// list.
TBoutonsDuMessage BoutonsDuMessage(TypeBoutonsMessage boutons) {
  switch (boutons) {
    case BMS_Oui | BMS_Non: return {{bmOui, bmNon}, bmOui, bmNon};
    case BMS_Oui | BMS_Annuler: return {{bmOui, bmAnnuler}, bmOui, bmAnnuler};
    case BMS_Oui | BMS_Non | BMS_Annuler: return {{bmOui, bmNon, bmAnnuler}, bmOui, bmAnnuler};
    case BMS_Ok: return {{bmOk}, bmOk, bmOk};
    case BMS_Ok | BMS_Annuler: return {{bmAnnuler, bmOk}, bmOk, bmAnnuler};
    case BMS_Oui | BMS_Non | BMS_OuiPourTous | BMS_NonPourTous:
      return {{bmOui, bmOuiPourTous, bmNon, bmNonPourTous}, bmOui, bmNon};
    default: return {};
  }
}

std::vector<Integer> PlacerBoutons(const std::vector<TBoutonMessage>& deGaucheADroite, Integer largeurPanneau) {
  std::vector<Integer> gauches(deGaucheADroite.size());
  Integer pris = 0;  // the width the buttons placed so far take
  // Runs from the last button to the first because each left edge depends on the widths to its
  // right. With Oui and Non in a panel 500 wide, Non lands at 500 - 0 - 75 - 4 = 421 and Oui at
  // 500 - 79 - 75 - 4 = 342.
  for (std::size_t i = deGaucheADroite.size(); i-- > 0;) {
    Integer l = LargeurBouton(deGaucheADroite[i]);
    gauches[i] = largeurPanneau - pris - l - 4;
    pris += l + 4;
  }
  return gauches;
}

TDispositionMessage DisposerMessage(const std::function<Integer(Integer)>& hauteurTitre,
                                    const std::function<Integer(Integer)>& hauteurTexte, Integer largeurAscenseur) {
  TDispositionMessage d;
  Integer titre = hauteurTitre(d.LargeurLibelles);
  d.HauteurContenu = titre + hauteurTexte(d.LargeurLibelles) + 23;
  // The scroll bar takes width from the labels, which may then wrap onto more lines, so both
  // heights are measured again at the narrower width (408 - 15 = 393 by default).
  if (d.HauteurContenu > 418) {
    d.AvecAscenseur = true;
    d.LargeurLibelles = 408 - largeurAscenseur;
    titre = hauteurTitre(d.LargeurLibelles);
    d.HauteurContenu = titre + hauteurTexte(d.LargeurLibelles) + 23;
  }
  const Integer H = d.HauteurContenu;
  Integer panneau;
  // The client height is the panel's plus 37, and the panel stays between 118 and 418. A content
  // of 200 gives 237 and 200; one of exactly 418 fills the largest panel without a scroll bar.
  if (H <= 117) {
    d.ClientHauteur = 155;
    panneau = 118;
  } else if (H <= 417) {
    d.ClientHauteur = H + 37;
    panneau = H;
  } else {
    d.ClientHauteur = 455;
    panneau = 418;
  }
  d.PanneauTexte = Bounds(58, 4, 438, panneau);
  d.Titre = {15, 4};
  // Of the 23 pixels added to the two heights, 19 lie above the text and 4 remain below it.
  d.Texte = {15, 4 + titre + 15};
  if (d.AvecAscenseur) {
    d.Interieur = Bounds(0, 0, 438 - largeurAscenseur, H);
    d.Ascenseur = Bounds(438 - largeurAscenseur, 0, largeurAscenseur, panneau);
    // The hidden part of the content: 600 high in a panel of 418 leaves 182 to scroll.
    d.AscenseurMax = H - panneau;
  } else {
    d.Interieur = Bounds(0, 0, 438, H);
  }
  return d;
}

// The width added matches the text panel's surroundings: 58 on its left and 4 on its right.
TSize ClientPourControle(TSize controle) { return {controle.cx + 62, controle.cy + 37}; }

Cardinal StyleBoiteMessage(TypeBoutonsMessage b) {
  auto a = [b](TypeBoutonsMessage bits) { return (b & bits) == bits; };
  // The larger set is tested first, since it also satisfies the Yes and No test. Extra flags are
  // ignored, so the four-button set with the "pour tous" answers becomes MB_YESNO.
  if (a(BMS_Oui | BMS_Non | BMS_Annuler)) return MB_YESNOCANCEL;
  if (a(BMS_Oui | BMS_Non)) return MB_YESNO;
  if (a(BMS_Annuler | BMS_Reessayer)) return MB_RETRYCANCEL;
  if (a(BMS_Annuler | BMS_Ok)) return MB_OKCANCEL;
  return MB_OK;
}

Integer ReponseParDefautBoite(Cardinal style) {
  // The low four bits of a style hold its button type; icon and default-button bits are masked
  // off.
  switch (style & 0xF) {
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
  }
}

TypeBoutonsMessage BoutonsDeStyleBoite(Cardinal style) {
  switch (style & 0xF) {
    case MB_OKCANCEL: return BMS_Ok | BMS_Annuler;
    case MB_ABORTRETRYIGNORE:
    case MB_RETRYCANCEL: return BMS_Reessayer | BMS_Annuler;
    case MB_YESNOCANCEL: return BMS_Oui | BMS_Non | BMS_Annuler;
    case MB_YESNO: return BMS_Oui | BMS_Non;
    default: return BMS_Ok;
  }
}

TypeGenreMessage GenreDeStyleBoite(Cardinal style) {
  switch (style & 0xF0) {
    case MB_ICONSTOP:
    case MB_ICONWARNING: return GMS_Alerte;
    case MB_ICONQUESTION: return GMS_Confirmation;
    case MB_ICONINFORMATION: return GMS_Information;
    default: return GMS_Automatique;
  }
}

std::string RemplacerCrLf(const std::string& texte) {
  static const std::string kMarque = "\\crlf\\";
  std::string r;
  r.reserve(texte.size());
  std::size_t depuis = 0;
  // The search resumes after each mark, so a backslash already used cannot open the next one: in
  // "\crlf\crlf\" only the first six characters become a line break.
  for (std::size_t at; (at = texte.find(kMarque, depuis)) != std::string::npos; depuis = at + kMarque.size()) {
    r.append(texte, depuis, at - depuis);
    r += "\r\n";
  }
  r.append(texte, depuis);
  return r;
}
