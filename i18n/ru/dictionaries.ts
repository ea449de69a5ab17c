// Texts of the custom dictionaries and their settings.
export default {
  "Aggiungi":
    "Добавить",
  "Aggiunto: {names}":
    "Добавлено: {names}",
  "Attivo":
    "Включён",
  "Carica da file…":
    "Загрузить из файла…",
  "Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.":
    "Загрузите орфографические словари и словари синонимов и антонимов на любом языке — из файла или по веб-ссылке. Проверка использует орфографические словари, помощник — словари синонимов и антонимов.",
  "Componenti aggiuntivi di Firefox":
    "Дополнения Firefox",
  "Contenuto":
    "Содержимое",
  "Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.":
    "Со страницы GitHub достаточно вставить ссылку на файл: Folium скачает исходную версию. Словари хранятся на вашем компьютере, в папке данных приложения, и действуют для всех работ.",
  "Dizionari":
    "Словари",
  "Dizionari Hunspell della comunità su GitHub":
    "Словари Hunspell сообщества на GitHub",
  "Dizionari di LibreOffice su GitHub":
    "Словари LibreOffice на GitHub",
  "Dizionari liberi pronti per {lang}":
    "Свободные словари для языка: {lang}",
  "Dizionari personalizzati":
    "Пользовательские словари",
  "Estensioni di LibreOffice":
    "Расширения LibreOffice",
  "Fonte e licenza":
    "Источник и лицензия",
  "Formati accettati e dove trovare altri dizionari":
    "Поддерживаемые форматы и где найти другие словари",
  "Il file {name} è troppo grande (massimo 80 MB).":
    "Файл {name} слишком большой (не более 80 МБ).",
  "Il link {name} porta a una pagina web, non a un dizionario.":
    "Ссылка {name} ведёт на веб-страницу, а не на словарь.",
  "Inserisci un indirizzo che inizia con https://":
    "Введите адрес, начинающийся с https://",
  "Lingua del dizionario":
    "Язык словаря",
  "Lingue della tesi":
    "Языки работы",
  "Link web":
    "Веб-ссылка",
  "Nel file {name} non ho trovato parole.":
    "В файле {name} не найдено слов.",
  "Nel file {name} non ho trovato sinonimi né contrari.":
    "В файле {name} не найдено ни синонимов, ни антонимов.",
  "Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).":
    "В архиве нет ни словаря (.dic с .aff), ни тезауруса (.dat).",
  "Ortografia":
    "Орфография",
  "Ortografia (parole corrette)":
    "Орфография (правильные слова)",
  "Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.":
    "Орфография: словари Hunspell (.dic со своим .aff), списки слов (.txt, .lst, .csv, .tsv, .json). Синонимы и антонимы: тезаурусы MyThes (.dat), таблицы и списки (.csv, .tsv, .txt, .json). Расширения со словарями: .oxt, .xpi, .zip.",
  "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.":
    "Словарю Hunspell нужны оба файла, .dic и .aff, с одинаковым именем.",
  "Riconosci dal formato":
    "Определить по формату",
  "Scarica":
    "Скачать",
  "Sinonimi e contrari":
    "Синонимы и антонимы",
  "Solo contrari":
    "Только антонимы",
  "Spento":
    "Выключен",
  "Tutte le lingue":
    "Все языки",
  "già aggiunto":
    "уже добавлен",
  "ortografia":
    "орфография",
  "sinonimi e contrari":
    "синонимы и антонимы",
  "{n} voci":
    "записей: {n}",
};
