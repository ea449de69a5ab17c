// The interface texts of the thesis's password protection.
export default {
  "Il file cifrato è danneggiato.":
    "The encrypted file is damaged.",
  "La cifratura non è disponibile su questo sistema.":
    "Encryption is not available on this system.",
  "Password o codice di recupero non corretti.":
    "Incorrect password or recovery code.",
} satisfies Record<string, string>;
