// The interface texts of the thesis's password protection.
export default {
  "Il file cifrato è danneggiato.":
    "الملف المشفر تالف.",
  "La cifratura non è disponibile su questo sistema.":
    "التشفير غير متاح على هذا النظام.",
  "Password o codice di recupero non corretti.":
    "كلمة المرور أو رمز الاسترداد غير صحيح.",
} satisfies Record<string, string>;
