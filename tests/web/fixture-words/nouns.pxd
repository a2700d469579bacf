mouse mice
child children childs
ox oxen
