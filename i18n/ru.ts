export default {
  "Avvisami quando esce una nuova versione":
    "Сообщать о выходе новой версии",
  "Chiudi":
    "Закрыть",
  "Funzione disponibile solo nell’app desktop":
    "Доступно только в настольном приложении",
  "Il file non è una tesi Folium valida.":
    "Файл не является корректной работой Folium.",
  "Impostazioni":
    "Настройки",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "Работа заморожена для типографии: чтобы её изменить, нужен код разблокировки.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Ключи сервисов хранятся в памяти только до закрытия: системная связка ключей недоступна.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "Не удалось прочитать настройки, они сброшены. Старый файл сохранён.",
  "Lingua dell’interfaccia":
    "Язык интерфейса",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "В браузере ключи сервисов не сохраняются.",
  "Nuovo capitolo":
    "Новая глава",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Здесь вы пишете диссертацию — от первого плана до экземпляра для типографии.",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "Вы используете Folium в браузере: файлы, печать и связка ключей доступны только в настольном приложении.",
  "Tema: automatico":
    "Тема: автоматически",
  "Tema: chiaro":
    "Тема: светлая",
  "Tema: scuro":
    "Тема: тёмная",
  "Ti diamo il benvenuto in Folium":
    "Добро пожаловать в Folium",
} satisfies Record<string, string>;
