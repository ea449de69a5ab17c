export default {
  "Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web": "Введите DOI (10.xxxx/…), ISBN или веб-адрес",
  "ISBN non trovato": "ISBN не найден",
  "ISBN non trovato: compila i dati a mano.": "ISBN не найден: заполните данные вручную.",
  "Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.": "Поиск не удался ({msg}). Проверьте идентификатор или заполните данные вручную.",
  "Risposta del servizio non valida": "Сервис прислал ответ, который невозможно прочитать",
} satisfies Record<string, string>;
