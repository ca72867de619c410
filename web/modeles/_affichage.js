// Display of the published timetables: each function builds the HTML of
// one cell of the page from the data files (_bandeau.js ... _signature.js).
// The texts of the data files are HTML already (the site's address and
// title too); codes and font names are escaped here.

function texteAttribut(aTexte) {
  return String(aTexte).replace(/&/g, "&amp;").replace(/"/g, "&quot;")
    .replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

function chaineScript(aTexte) {
  return texteAttribut(String(aTexte).replace(/\\/g, "\\\\").replace(/'/g, "\\'"));
}

function remplirCellule(aId, aHtml) {
  var lCellule = document.getElementById(aId);
  if (lCellule) {
    lCellule.innerHTML = aHtml;
  }
}

function composerBandeauTitre() {
  var lHtml = '<table class="marges" width="100%" summary=""><tr>'
    + '<td class="titre emploi">' + titrePage + '</td>'
    + '<td class="titre date">' + dateDerniereMaj + '</td>'
    + '</tr></table>';
  remplirCellule("bandeauPage", lHtml);
}

function composerBandeauGenre() {
  var lHtml = '<table class="marges" summary=""><tr>'
    + '<td class="titre recherche">' + libChoixGenre + '</td>';
  for (var i = 0; i < listeGenres.length; i++) {
    lHtml += '<td class="titre genre espaceGauche" onclick="composerBandeauRessource(\''
      + chaineScript(listeGenres[i].genre) + '\')">' + listeGenres[i].libelle + '</td>';
  }
  lHtml += '</tr></table>';
  remplirCellule("bandeauGenre", lHtml);
}

function composerBandeauRessource(aGenre) {
  var lPremier = "vide";
  var lTrouve = false;
  var lTitre = listeChoixRessources[aGenre];
  var lHtml = '<table class="marges" summary=""><tr><td class="choix">'
    + (lTitre === undefined ? "" : lTitre) + '</td><td>'
    + '<select onchange="composerBandeauPeriode(this.value)">';
  for (var i = 0; i < listeRessources.length; i++) {
    if (listeRessources[i].genre == aGenre) {
      if (!lTrouve) {
        lPremier = listeRessources[i].codage;
        lTrouve = true;
      }
      lHtml += '<option value="' + texteAttribut(listeRessources[i].codage) + '">'
        + listeRessources[i].libelle + '</option>';
    }
  }
  lHtml += '</select></td></tr></table>';
  remplirCellule("bandeauRessource", lHtml);
  composerBandeauPeriode(lPremier);
}

function composerBandeauPeriode(aCle) {
  var lPremier = "vide";
  var lTrouve = false;
  var lHtml = "";
  if (aCle != "vide") {
    lHtml = '<table class="marges" summary=""><tr><td class="choix espaceGauche">' + libChoixPeriodes
      + '</td><td><select onchange="composerGrille(this.value)">';
    for (var i = 0; i < listePeriodes.length; i++) {
      if (listePeriodes[i].cleRess == aCle) {
        if (!lTrouve) {
          lPremier = listePeriodes[i].codage;
          lTrouve = true;
        }
        lHtml += '<option value="' + texteAttribut(listePeriodes[i].codage) + '">'
          + listePeriodes[i].libelle + '</option>';
      }
    }
    lHtml += '</select></td></tr></table>';
  }
  remplirCellule("bandeauPeriode", lHtml);
  composerGrille(aCle == "vide" ? "vide" : lPremier);
}

function composerGrille(aCle) {
  var lHtml = "";
  if (aCle != "vide") {
    for (var i = 0; i < listeGrilles.length; i++) {
      if (listeGrilles[i].cleGrille == aCle) {
        var lGrille = listeGrilles[i];
        lHtml = '<table class="marges" summary=""><tr><td><img class="impressionImage" src="'
          + texteAttribut(lGrille.nomFichier) + '" alt=""></td></tr></table>';
        for (var j = 0; j < lGrille.renvois.length; j++) {
          var lRenvoi = lGrille.renvois[j];
          lHtml += '<table class="marges" summary="" style="font-family: \''
            + texteAttribut(lRenvoi.police.nom) + '\'; font-size: '
            + (parseInt(lRenvoi.police.taille, 10) || 10) + 'pt">'
            + '<tr><td class="titreRenvoi" colspan="2">' + lRenvoi.titre + '</td></tr>';
          for (var k = 0; k < lRenvoi.lignes.length; k++) {
            lHtml += '<tr><td class="centrer">(' + lRenvoi.lignes[k].numero + ')</td><td>'
              + lRenvoi.lignes[k].texte + '</td></tr>';
          }
          lHtml += '</table>';
        }
        break;
      }
    }
  }
  remplirCellule("grille", lHtml);
  composerSignature(aCle);
}

function composerSignature(aCle) {
  var lHtml = "";
  if (aCle != "vide") {
    lHtml = '<p>&nbsp;</p><p class="signature">' + Signature + ' - &copy; '
      + '<a href="' + SigUrlSite + '" title="' + SigUrlTitre + '">QUILLON-SAVARET</a>'
      + '&nbsp;' + SigQlnEditeur + '</p>';
  }
  remplirCellule("signature", lHtml);
}

function AfficherPage() {
  composerBandeauTitre();
  composerBandeauGenre();
}
