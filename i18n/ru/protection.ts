// The interface texts of the thesis's password protection.
export default {
  "Il file cifrato è danneggiato.":
    "Зашифрованный файл повреждён.",
  "La cifratura non è disponibile su questo sistema.":
    "Шифрование недоступно в этой системе.",
  "Password o codice di recupero non corretti.":
    "Неверный пароль или код восстановления.",
} satisfies Record<string, string>;
