export default {
  "Tutte le figure hanno una licenza valida":
    "すべての図に有効なライセンスがあります",
  "{n} figure con licenza da verificare":
    "ライセンス未確認の図が {n} 点",
  "Tutti i rimandi interni sono validi":
    "すべての相互参照が有効です",
  "{n} rimandi interni non validi":
    "無効な相互参照が {n} 件",
  "Tutte le citazioni hanno la loro fonte":
    "すべての引用に出典があります",
  "{n} citazioni di fonti eliminate":
    "削除された出典の引用が {n} 件",
  "Nessun capitolo vuoto":
    "空の章はありません",
  "Capitoli quasi vuoti: {list}":
    "ほぼ空の章: {list}",
  "Frontespizio completo":
    "表紙は完成しています",
  "Dati del frontespizio mancanti: {list}":
    "表紙に不足している項目: {list}",
  "titolo":
    "タイトル",
  "candidato/a":
    "学生",
  "università":
    "大学",
  "relatore":
    "指導教員",
  "C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.":
    "確認すべき点が 1 つあります。先に修正することも、このまま進むこともできます。",
  "Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.":
    "確認すべき点が {n} つあります。先に修正することも、このまま進むこともできます。",
} satisfies Record<string, string>;
