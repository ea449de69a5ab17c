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
} satisfies Record<string, string>;
