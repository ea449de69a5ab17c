export default {
  "Pagine misurate nell’anteprima di stampa":
    "صفحات مقيسة في معاينة الطباعة",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "صفحات تقديرية: يظهر العدد الدقيق بعد معاينة PDF",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "تم التقاط الفصل «{title}»: استخدم الأسهم لنقله، وEnter لإفلاته، وEsc للإلغاء.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "نُقل الفصل «{title}» إلى الموضع {n} من {total}.",
  "Spostamento annullato.":
    "أُلغي النقل.",
  "Posizione {n} di {total}":
    "الموضع {n} من {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "هل تريد حذف الفصل «{title}»؟ لا يمكن التراجع عن هذه العملية.",
  "Aggiungi capitolo dopo quello aperto":
    "إضافة فصل بعد الفصل المفتوح",
  "Sposta il capitolo {title}":
    "نقل الفصل {title}",
  "Capitolo {n}":
    "الفصل {n}",
  "Non numerato":
    "غير مرقّم",
  "Sposta su":
    "نقل للأعلى",
  "Sposta giù":
    "نقل للأسفل",
  "Elimina capitolo":
    "حذف الفصل",
  "Numerato: clic per escluderlo dalla numerazione":
    "مرقّم: انقر لاستبعاده من الترقيم",
  "Non numerato: clic per numerarlo":
    "غير مرقّم: انقر لترقيمه",
  "pag.":
    "صفحة",
  "pagg.":
    "صفحات",
  "parola":
    "كلمة",
  "parole":
    "كلمات",
  "{n} giorni alla consegna":
    "{n} يومًا حتى التسليم",
  "Consegna oggi":
    "التسليم اليوم",
  "Scadenza passata":
    "انقضى الموعد النهائي",
  "1 parola":
    "كلمة واحدة",
  "{n} parole":
    "{n} كلمة",
  "1 pagina":
    "صفحة واحدة",
  "{n} pagine":
    "{n} صفحة",
  "{n}% dell’obiettivo":
    "{n}% من الهدف",
  "Impostazioni della tesi":
    "إعدادات الأطروحة",
  "Tesi di laurea triennale":
    "أطروحة بكالوريوس",
  "Tesi di laurea magistrale":
    "أطروحة ماجستير",
  "Tesi di laurea magistrale a ciclo unico":
    "أطروحة ماجستير الدورة الموحدة",
  "Tesi di dottorato":
    "أطروحة دكتوراه",
  "Tesi di master":
    "أطروحة ماجستير مهني",
  "Elaborato finale":
    "المشروع النهائي",
  "incluso":
    "مضمَّن",
  "Titolo":
    "العنوان",
  "Puoi cambiarlo quando vuoi":
    "يمكنك تغييره متى شئت",
  "Il tuo nome":
    "اسمك",
  "Tipo":
    "النوع",
  "Lingua della tesi":
    "لغة الأطروحة",
  "Font della tesi":
    "خط الأطروحة",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "سيُحوَّل كل نص تكتبه أو تلصقه إلى هذا الخط. تطلب جامعات كثيرة Times New Roman بحجم 12 نقطة.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "يبدأ كل فصل بصفحة بيضاء وسؤال جيد.",
  "Inizia a scrivere":
    "ابدأ الكتابة",
} satisfies Record<string, string>;
