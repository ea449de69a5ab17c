export default {
  "Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web": "أدخل رقم DOI ‏(10.xxxx/…) أو رقم ISBN أو عنوان ويب",
  "ISBN non trovato": "لم يُعثر على رقم ISBN",
  "ISBN non trovato: compila i dati a mano.": "لم يُعثر على رقم ISBN: املأ البيانات يدويًا.",
  "Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.": "تعذّر البحث ({msg}). تحقّق من المعرّف أو املأ البيانات يدويًا.",
  "Risposta del servizio non valida": "أرسلت الخدمة ردًّا تتعذّر قراءته",
} satisfies Record<string, string>;
