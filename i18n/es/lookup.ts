export default {
  "Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web": "Introduce un DOI (10.xxxx/…), un ISBN o una dirección web",
  "ISBN non trovato": "ISBN no encontrado",
  "ISBN non trovato: compila i dati a mano.": "ISBN no encontrado: rellena los datos a mano.",
  "Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.": "La búsqueda no ha funcionado ({msg}). Comprueba el identificador o rellena los datos a mano.",
  "Risposta del servizio non valida": "El servicio ha enviado una respuesta ilegible",
} satisfies Record<string, string>;
