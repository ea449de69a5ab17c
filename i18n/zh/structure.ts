export default {
  "Pagine misurate nell’anteprima di stampa":
    "在打印预览中测得的页数",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "估计页数：PDF 预览后显示准确页数",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "已选中章节“{title}”：用方向键移动，按 Enter 放下，按 Esc 取消。",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "章节“{title}”已移到第 {n} 位（共 {total} 位）。",
  "Spostamento annullato.":
    "已取消移动。",
  "Posizione {n} di {total}":
    "第 {n} 位，共 {total} 位",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "删除章节“{title}”？此操作无法撤销。",
  "Aggiungi capitolo dopo quello aperto":
    "在当前章节后添加章节",
  "Sposta il capitolo {title}":
    "移动章节 {title}",
  "Capitolo {n}":
    "第 {n} 章",
  "Non numerato":
    "不编号",
  "Sposta su":
    "上移",
  "Sposta giù":
    "下移",
  "Elimina capitolo":
    "删除章节",
  "Numerato: clic per escluderlo dalla numerazione":
    "已编号：点击以取消编号",
  "Non numerato: clic per numerarlo":
    "未编号：点击以编号",
  "pag.":
    "页",
  "pagg.":
    "页",
  "parola":
    "词",
  "parole":
    "词",
  "{n} giorni alla consegna":
    "距离提交还有 {n} 天",
  "Consegna oggi":
    "今天提交",
  "Scadenza passata":
    "已过截止日期",
  "1 parola":
    "1 个词",
  "{n} parole":
    "{n} 个词",
  "1 pagina":
    "1 页",
  "{n} pagine":
    "{n} 页",
  "{n}% dell’obiettivo":
    "已完成目标的 {n}%",
  "Impostazioni della tesi":
    "论文设置",
  "Tesi di laurea triennale":
    "学士学位论文",
  "Tesi di laurea magistrale":
    "硕士学位论文",
  "Tesi di laurea magistrale a ciclo unico":
    "本硕连读学位论文",
  "Tesi di dottorato":
    "博士学位论文",
  "Tesi di master":
    "研究生进修课程论文",
  "Elaborato finale":
    "毕业设计",
  "incluso":
    "内置",
  "Titolo":
    "标题",
  "Puoi cambiarlo quando vuoi":
    "随时可以修改",
  "Il tuo nome":
    "你的姓名",
  "Tipo":
    "类型",
  "Lingua della tesi":
    "论文语言",
  "Font della tesi":
    "论文字体",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "你输入或粘贴的所有文字都会转换为此字体。许多大学要求使用 Times New Roman 12 磅。",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "每一章都始于一张白纸和一个好问题。",
  "Inizia a scrivere":
    "开始写作",
} satisfies Record<string, string>;
