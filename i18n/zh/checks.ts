export default {
  "Tutte le figure hanno una licenza valida":
    "所有图片都有有效的许可",
  "{n} figure con licenza da verificare":
    "{n} 张图片的许可待核实",
  "Tutti i rimandi interni sono validi":
    "所有内部引用均有效",
  "{n} rimandi interni non validi":
    "{n} 个内部引用无效",
  "Tutte le citazioni hanno la loro fonte":
    "所有引文都有对应来源",
  "{n} citazioni di fonti eliminate":
    "{n} 处引文的来源已删除",
  "Nessun capitolo vuoto":
    "没有空章节",
  "Capitoli quasi vuoti: {list}":
    "几乎为空的章节：{list}",
  "Frontespizio completo":
    "封面信息完整",
  "Dati del frontespizio mancanti: {list}":
    "封面缺少信息：{list}",
  "titolo":
    "标题",
  "candidato/a":
    "学生",
  "università":
    "大学",
  "relatore":
    "导师",
  "C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.":
    "有一处需要检查。你可以先修正，也可以直接继续。",
  "Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.":
    "有 {n} 处需要检查。你可以先修正，也可以直接继续。",
} satisfies Record<string, string>;
