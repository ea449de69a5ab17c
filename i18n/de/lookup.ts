export default {
  "Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web": "Gib eine DOI (10.xxxx/…), eine ISBN oder eine Webadresse ein",
  "ISBN non trovato": "ISBN nicht gefunden",
  "ISBN non trovato: compila i dati a mano.": "ISBN nicht gefunden: Bitte die Angaben von Hand ausfüllen.",
  "Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.": "Suche fehlgeschlagen ({msg}). Prüfe die Kennung oder fülle die Angaben von Hand aus.",
  "Risposta del servizio non valida": "Der Dienst hat eine unlesbare Antwort geschickt",
} satisfies Record<string, string>;
