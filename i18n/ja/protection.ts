// The interface texts of the thesis's password protection.
export default {
  "Il file cifrato è danneggiato.":
    "暗号化されたファイルが破損しています。",
  "La cifratura non è disponibile su questo sistema.":
    "このシステムでは暗号化を利用できません。",
  "Password o codice di recupero non corretti.":
    "パスワードまたは回復コードが正しくありません。",
} satisfies Record<string, string>;
