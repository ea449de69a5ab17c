// The interface texts of the thesis's password protection.
export default {
  "Il file cifrato è danneggiato.":
    "Die verschlüsselte Datei ist beschädigt.",
  "La cifratura non è disponibile su questo sistema.":
    "Verschlüsselung ist auf diesem System nicht verfügbar.",
  "Password o codice di recupero non corretti.":
    "Passwort oder Wiederherstellungscode falsch.",
} satisfies Record<string, string>;
