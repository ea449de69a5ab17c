export default {
  "Pagine misurate nell’anteprima di stampa":
    "Страницы, измеренные в предварительном просмотре печати",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "Примерное число страниц: точное появится после предпросмотра PDF",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "Глава «{title}» захвачена: перемещайте стрелками, Enter — отпустить, Esc — отменить.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "Глава «{title}» перемещена на позицию {n} из {total}.",
  "Spostamento annullato.":
    "Перемещение отменено.",
  "Posizione {n} di {total}":
    "Позиция {n} из {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "Удалить главу «{title}»? Это действие нельзя отменить.",
  "Aggiungi capitolo dopo quello aperto":
    "Добавить главу после открытой",
  "Sposta il capitolo {title}":
    "Переместить главу {title}",
  "Capitolo {n}":
    "Глава {n}",
  "Non numerato":
    "Без номера",
  "Sposta su":
    "Переместить вверх",
  "Sposta giù":
    "Переместить вниз",
  "Elimina capitolo":
    "Удалить главу",
  "Numerato: clic per escluderlo dalla numerazione":
    "С номером: нажмите, чтобы исключить из нумерации",
  "Non numerato: clic per numerarlo":
    "Без номера: нажмите, чтобы пронумеровать",
  "pag.":
    "стр.",
  "pagg.":
    "стр.",
  "parola":
    "слово",
  "parole":
    "слов",
  "{n} giorni alla consegna":
    "До сдачи дней: {n}",
  "Consegna oggi":
    "Сдача сегодня",
  "Scadenza passata":
    "Срок сдачи прошёл",
  "1 parola":
    "1 слово",
  "{n} parole":
    "Слов: {n}",
  "1 pagina":
    "1 страница",
  "{n} pagine":
    "Страниц: {n}",
  "{n}% dell’obiettivo":
    "{n}% от цели",
  "Impostazioni della tesi":
    "Настройки диплома",
  "Tesi di laurea triennale":
    "Бакалаврская работа",
  "Tesi di laurea magistrale":
    "Магистерская диссертация",
  "Tesi di laurea magistrale a ciclo unico":
    "Дипломная работа (специалитет)",
  "Tesi di dottorato":
    "Докторская диссертация",
  "Tesi di master":
    "Выпускная работа программы профессиональной переподготовки",
  "Elaborato finale":
    "Итоговая работа",
  "incluso":
    "в комплекте",
  "Titolo":
    "Название",
  "Puoi cambiarlo quando vuoi":
    "Его можно изменить в любой момент",
  "Il tuo nome":
    "Ваше имя",
  "Tipo":
    "Тип",
  "Lingua della tesi":
    "Язык работы",
  "Font della tesi":
    "Шрифт работы",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "Весь текст, который вы пишете или вставляете, будет преобразован в этот шрифт. Многие вузы требуют Times New Roman 12 пт.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "Каждая глава начинается с чистой страницы и хорошего вопроса.",
  "Inizia a scrivere":
    "Начать писать",
  "Tipo di tesi":
    "Тип работы",
  "Sottotitolo":
    "Подзаголовок",
  "Candidato/a":
    "Автор работы",
  "Matricola":
    "Номер студенческого билета",
  "Università degli Studi di…":
    "Университет…",
  "Dipartimento / Facoltà":
    "Кафедра / факультет",
  "Corso di laurea":
    "Направление подготовки",
  "Relatore/Relatrice":
    "Научный руководитель",
  "Prof. …":
    "Проф. …",
  "Correlatore/Correlatrice":
    "Второй руководитель",
  "Anno accademico":
    "Учебный год",
  "2025/26":
    "2025/26",
  "All’inizio, dopo la dedica":
    "В начале, после посвящения",
  "Alla fine della tesi":
    "В конце работы",
  "Dedica":
    "Посвящение",
  "Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.":
    "Размещается на отдельной странице после титульного листа, с выравниванием по правому краю.",
  "Ringraziamenti":
    "Благодарности",
  "Posizione dei ringraziamenti":
    "Расположение благодарностей",
  "Includi l’indice nell’esportazione":
    "Включать оглавление при экспорте",
  "Obiettivo di parole":
    "Цель по числу слов",
  "Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.":
    "Бакалаврская работа обычно занимает от 10 000 до 25 000 слов, магистерская — от 25 000 до 50 000: сверьтесь с требованиями своей программы.",
  "Data di consegna":
    "Дата сдачи",
  "Il conto alla rovescia compare in fondo alla barra laterale.":
    "Обратный отсчёт появится внизу боковой панели.",
  "Sinistra":
    "Слева",
  "Centro":
    "По центру",
  "Destra":
    "Справа",
  "vuoto":
    "пусто",
  "Stato dell’arte":
    "Состояние вопроса",
  "Anteprima di una pagina dispari":
    "Предпросмотр нечётной страницы",
  "Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.":
    "Выберите, что показывать вверху и внизу каждой страницы. Щёлкните поле, а затем подстановку, чтобы вставить её.",
  "Intestazione":
    "Верхний колонтитул",
  "Piè di pagina":
    "Нижний колонтитул",
  "Nascondi l’intestazione sulla prima pagina di ogni capitolo":
    "Скрывать верхний колонтитул на первой странице каждой главы",
  "Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari":
    "Разворот (двусторонняя печать): на чётных страницах левое и правое меняются местами",
  "{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.":
    "{font} — системный шрифт: на компьютерах, где он не установлен, его заменит похожий. Шрифты с пометкой «в комплекте» работают везде.",
  "Corpo del testo (pt)":
    "Кегль основного текста (пт)",
  "Interlinea":
    "Межстрочный интервал",
  "Formato carta":
    "Формат бумаги",
  "Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.":
    "При этих настройках на странице помещается около {n} слов: число страниц в боковой панели — оценка на основе этого значения.",
  "Colore libero":
    "Свой цвет",
  "Colori usati di recente":
    "Недавние цвета",
  "Temperatura":
    "Температура",
  "Calda · 2700 K":
    "Тёплый · 2700 K",
  "Neutra · 6500 K":
    "Нейтральный · 6500 K",
  "Fredda · 10000 K":
    "Холодный · 10000 K",
  "Bianco":
    "Белый",
  "Foglio scuro: il testo diventa chiaro per restare leggibile.":
    "Тёмный лист: текст становится светлым, чтобы оставаться читаемым.",
  "Usa il colore del foglio anche nel PDF e nelle esportazioni":
    "Использовать цвет листа и в PDF, и при экспорте",
  "Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.":
    "Если выключено, цвет нужен только при письме: PDF, печать и экспортированные документы остаются на белой бумаге.",
  "Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.":
    "Word показывает цвет страницы на экране, но печатает его, только если в параметрах печати включены фоновые цвета и рисунки.",
  "Fatto":
    "Готово",
  "A4 (21 × 29,7 cm)":
    "A4 (21 × 29,7 см)",
  "B5 (17,6 × 25 cm)":
    "B5 (17,6 × 25 см)",
  "A5 (14,8 × 21 cm)":
    "A5 (14,8 × 21 см)",
  "Letter (USA)":
    "Letter (США)",
  "Margine superiore (cm)":
    "Верхнее поле (см)",
  "Margine inferiore (cm)":
    "Нижнее поле (см)",
  "Margine interno / rilegatura (cm)":
    "Внутреннее поле / переплёт (см)",
  "Margine esterno (cm)":
    "Внешнее поле (см)",
  "Titolo tesi":
    "Название работы",
  "Autore":
    "Автор",
  "Capitolo corrente":
    "Текущая глава",
  "N. pagina":
    "№ страницы",
  "Totale pagine":
    "Всего страниц",
  "Relatore":
    "Руководитель",
  "Dati e frontespizio":
    "Данные и титульный лист",
  "Font e pagina":
    "Шрифт и страница",
  "Intestazioni":
    "Колонтитулы",
  "Dedica e ringraziamenti":
    "Посвящение и благодарности",
  "Obiettivi":
    "Цели",
  "App":
    "Приложение",
  "molto calda":
    "очень тёплый",
  "calda":
    "тёплый",
  "leggermente calda":
    "слегка тёплый",
  "neutra":
    "нейтральный",
  "fredda":
    "холодный",
  "molto fredda":
    "очень холодный",
  "Avorio":
    "Слоновая кость",
  "Crema":
    "Кремовый",
  "Carta riciclata":
    "Переработанная бумага",
  "Seppia":
    "Сепия",
  "Grigio perla":
    "Жемчужно-серый",
  "Azzurro chiaro":
    "Светло-голубой",
  "Verde salvia":
    "Шалфейный",
  "Foglio scuro":
    "Тёмный лист",
} satisfies Record<string, string>;
