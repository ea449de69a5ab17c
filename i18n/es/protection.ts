// The interface texts of the thesis's password protection.
export default {
  "Il file cifrato è danneggiato.":
    "El archivo cifrado está dañado.",
  "La cifratura non è disponibile su questo sistema.":
    "El cifrado no está disponible en este sistema.",
  "Password o codice di recupero non corretti.":
    "Contraseña o código de recuperación incorrectos.",
} satisfies Record<string, string>;
