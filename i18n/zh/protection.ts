// The interface texts of the thesis's password protection.
export default {
  "Il file cifrato è danneggiato.":
    "加密文件已损坏。",
  "La cifratura non è disponibile su questo sistema.":
    "此系统上无法使用加密。",
  "Password o codice di recupero non corretti.":
    "密码或恢复码不正确。",
} satisfies Record<string, string>;
