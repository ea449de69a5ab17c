export default {
  "A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.":
    "При каждом сохранении Folium копирует работу в эту папку: выберите папку, синхронизируемую с облаком, чтобы всегда иметь надёжную копию.",
  "Annulla":
    "Отмена",
  "Aperte di recente":
    "Недавно открытые",
  "Apri una tesi":
    "Открыть работу",
  "Attiva il backup automatico a ogni salvataggio":
    "Создавать резервную копию при каждом сохранении",
  "Avvisami quando esce una nuova versione":
    "Сообщать о выходе новой версии",
  "Backup automatico":
    "Автоматическое резервное копирование",
  "Backup automatico non riuscito: controlla la cartella nelle impostazioni.":
    "Автоматическое резервное копирование не удалось: проверьте папку в настройках.",
  "Cambia cartella":
    "Изменить папку",
  "Capitoli":
    "Главы",
  "Chiudi":
    "Закрыть",
  "Ci sono modifiche non salvate. Aprire comunque un’altra tesi?":
    "Есть несохранённые изменения. Всё равно открыть другую работу?",
  "Copia automatica del {date}":
    "Автоматическая копия от {date}",
  "File della tesi scaricato":
    "Файл работы загружен",
  "Funzione disponibile solo nell’app desktop":
    "Доступно только в настольном приложении",
  "Risposta troppo grande":
    "Слишком большой ответ",
  "Il file non è una tesi Folium valida.":
    "Файл не является корректной работой Folium.",
  "Impossibile aprire il file: {msg}":
    "Не удаётся открыть файл: {msg}",
  "Impostazioni":
    "Настройки",
  "La tesi «{title}» ha modifiche non salvate.":
    "В работе «{title}» есть несохранённые изменения.",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "Работа заморожена для типографии: чтобы её изменить, нужен код разблокировки.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "Ключи сервисов хранятся в памяти только до закрытия: системная связка ключей недоступна.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "Не удалось прочитать настройки, они сброшены. Старый файл сохранён.",
  "Lingua dell’interfaccia":
    "Язык интерфейса",
  "Modifiche non salvate":
    "Есть несохранённые изменения",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "В браузере ключи сервисов не сохраняются.",
  "Non ancora salvata":
    "Ещё не сохранена",
  "Non salvare":
    "Не сохранять",
  "Nuova tesi":
    "Новая работа",
  "Nuovo capitolo":
    "Новая глава",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "Здесь вы пишете диссертацию — от первого плана до экземпляра для типографии.",
  "Riprendi «{title}»":
    "Продолжить «{title}»",
  "Salva":
    "Сохранить",
  "Salva con nome…":
    "Сохранить как…",
  "Salvare le modifiche?":
    "Сохранить изменения?",
  "Salvata":
    "Сохранена",
  "Salvataggio non riuscito: {msg}":
    "Не удалось сохранить: {msg}",
  "Scegli la cartella…":
    "Выбрать папку…",
  "Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.":
    "Если закрыть без сохранения, последние изменения останутся только в автоматической резервной копии.",
  "Senza titolo":
    "Без названия",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "Вы используете Folium в браузере: файлы, печать и связка ключей доступны только в настольном приложении.",
  "Tema: automatico":
    "Тема: автоматически",
  "Tema: chiaro":
    "Тема: светлая",
  "Tema: scuro":
    "Тема: тёмная",
  "Tesi salvata":
    "Работа сохранена",
  "Tesi senza titolo":
    "Работа без названия",
  "Testo del capitolo":
    "Текст главы",
  "Ti diamo il benvenuto in Folium":
    "Добро пожаловать в Folium",
  "Titolo della tesi":
    "Название работы",
  "Si è verificato un errore":
    "Произошла ошибка",
  "Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.":
    "Эту часть приложения не удалось показать. Сохранённые работы и автоматическая копия в безопасности.",
  "Riprova":
    "Повторить",
  "Ricarica l’app":
    "Перезагрузить приложение",
  "Salvataggio automatico non riuscito: {msg}":
    "Автосохранение не удалось: {msg}",
} satisfies Record<string, string>;
