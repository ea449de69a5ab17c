export default {
  "Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web": "Enter a DOI (10.xxxx/…), an ISBN or a web address",
  "ISBN non trovato": "ISBN not found",
  "ISBN non trovato: compila i dati a mano.": "ISBN not found: fill in the details by hand.",
  "Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.": "Lookup failed ({msg}). Check the identifier or fill in the details by hand.",
  "Risposta del servizio non valida": "The service sent an answer that cannot be read",
} satisfies Record<string, string>;
